/*
 * Moves a strip of pages frame by frame and keeps the arrow flags in step with the page it heads
 * for. A page request or the end of a drag picks a page, glideToCurrent() stores its position as
 * the target, and glide() closes in on it until the strip snaps into place. Constructed panels
 * register in one shared list, which glideAll() walks. The derived panel works out the positions
 * from its page widths and overrides displayPage(), so the base's dragging and gliding serve it as
 * they are.
 */
#include "widgets/sliding_panel_component.hpp"

#include <algorithm>
#include <cmath>

#include "core/services/wendrax_manager.hpp"
#include "engine/clock.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {
namespace {

/// Closer than half a unit, squared.
constexpr float kSnapDistanceSquared = 0.25f;
constexpr float kPercent = 100;

std::vector<BasicSlidingPanelComponent*>& livePanels() {
    static std::vector<BasicSlidingPanelComponent*> panels;
    return panels;
}

}  // namespace

BasicSlidingPanelComponent::BasicSlidingPanelComponent(QObject* parent) : QObject(parent) {
    livePanels().push_back(this);
}

BasicSlidingPanelComponent::~BasicSlidingPanelComponent() {
    std::erase(livePanels(), this);
}

void BasicSlidingPanelComponent::glideAll(float seconds) {
    // A panel's signal may destroy another.
    for (BasicSlidingPanelComponent* panel : std::vector(livePanels())) {
        // Only the address is compared before the call, so a panel destroyed earlier in this pass
        // is not touched.
        if (std::ranges::count(livePanels(), panel) > 0) panel->glide(seconds);
    }
}

void BasicSlidingPanelComponent::setPagePositions(const QList<float>& positions) {
    pagePositions_.assign(positions.begin(), positions.end());
    checkDirectionalButtonsActivity();
    Q_EMIT moved();
}

void BasicSlidingPanelComponent::checkDirectionalButtonsActivity() {
    showsPrevious_ = currentID_ > 0;
    // The signed size matters: with no pages this compares 0 < -1, where an unsigned size would
    // wrap round.
    showsNext_ = currentID_ < std::ssize(pagePositions_) - 1;
}

void BasicSlidingPanelComponent::displayPage(int id) {
    if (pagePositions_.empty()) return;
    // clamp() needs at least one page, hence the return above. With 3 pages, 5 becomes 2 and -1
    // becomes 0.
    currentID_ = std::clamp(id, 0, static_cast<int>(std::ssize(pagePositions_)) - 1);
    checkDirectionalButtonsActivity();
    glideToCurrent();
}

void BasicSlidingPanelComponent::glideToCurrent() {
    lerpTo_ = pagePositions_[static_cast<std::size_t>(currentID_)];
    lerp_ = true;
    Q_EMIT moved();
}

void BasicSlidingPanelComponent::stop() {
    lerp_ = dragging_ = false;
}

void BasicSlidingPanelComponent::jumpTo(float position) {
    position_ = position;
    Q_EMIT moved();
}

int BasicSlidingPanelComponent::getNearestPage() const {
    if (pagePositions_.empty()) return currentID_;
    // Squares order the pages as plain distances would. With pages at 0 and -1000, a strip at -500
    // gets page 0.
    const auto distance = [this](float page) { return (page - position_) * (page - position_); };
    // The first of equals wins.
    return static_cast<int>(std::ranges::min_element(pagePositions_, {}, distance) - pagePositions_.begin());
}

void BasicSlidingPanelComponent::beginDrag() {
    stop();
}

void BasicSlidingPanelComponent::drag(float travel) {
    // Only the first move after beginDrag() records the time and the start. `travel` is a total,
    // so moves of 30 and then 50 leave the strip at the start + 50.
    if (!std::exchange(dragging_, true)) {
        timeStamp_ = Engine::clock().now;
        startPosition_ = position_;
    }
    jumpTo(startPosition_ + travel);
}

void BasicSlidingPanelComponent::endDrag() {
    const float d = startPosition_ - position_;
    // Without a drag the stored start and time may be old ones. With a limit of 400, going from 0
    // to -150 in 0.2 seconds gives d = 150 and turns to the next page.
    const bool isFastSwipe = dragging_ && Engine::clock().now - timeStamp_ < fastSwipeThresholdTime &&
                             std::abs(d) > fastSwipeThresholdDistance &&
                             std::abs(d) < fastSwipeThresholdMaxLimit;
    const int target = isFastSwipe ? currentID_ + (d > 0 ? 1 : -1) : getNearestPage();
    displayPage(target);
    dragging_ = false;
}

void BasicSlidingPanelComponent::glide(float seconds) {
    if (!lerp_) return;
    // At rate 10 a frame of 0.02 seconds covers 0.2 of the way, so 100 units left become 80. The
    // clamp keeps a long frame from overshooting.
    const float t = std::clamp(decelerationRate * seconds, 0.f, 1.f);
    const float left = lerpTo_ - position_;
    if ((left - t * left) * (left - t * left) < kSnapDistanceSquared) {
        // Cleared before moved() goes out, so that a listener can start a new glide without losing
        // it.
        lerp_ = false;
        jumpTo(lerpTo_);
    } else {
        jumpTo(position_ + t * left);
    }
}

QVariantList SlidingPanelComponent::pages() const {
    QVariantList described;
    for (const PageDescription& page : pages_) {
        described.append(QVariantMap{{"title", toQt(page.pageTitleText)},
                                     {"autoWidth", page.isAutoWidth},
                                     {"margin", page.horizontalMargin},
                                     {"width", page.width}});
    }
    return described;
}

void SlidingPanelComponent::setPages(const QVariantList& pages) {
    std::vector<PageDescription> described;
    for (const QVariant& page : pages) {
        const QVariantMap values = page.toMap();
        described.push_back({.pageTitleText = values.value("title").toString().toStdString(),
                             .isAutoWidth = values.value("autoWidth").toBool(),
                             .horizontalMargin = values.value("margin").toFloat(),
                             .width = values.value("width").toFloat()});
    }
    setPages(std::move(described));
}

void SlidingPanelComponent::setPages(std::vector<PageDescription> pages) {
    pages_ = std::move(pages);
    Q_EMIT laidOut();
    // Until componentComplete() the setters only store and signal, so QML may assign them in any
    // order.
    if (isInitialized_ && enabled_) openPortraitView();
}

void SlidingPanelComponent::setViewWidth(float width) {
    if (std::exchange(viewWidth_, width) == width) return;
    Q_EMIT laidOut();
    if (isInitialized_ && enabled_) openPortraitView();
}

void SlidingPanelComponent::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled) return;
    Q_EMIT laidOut();
    if (!isInitialized_) return;
    if (enabled) {
        openPortraitView();
    } else {
        quitPortraitView();
    }
}

QList<float> SlidingPanelComponent::pageWidths() const {
    QList<float> widths;
    for (const PageDescription& page : pages_) widths.append(enabled_ ? page.width : 0);
    return widths;
}

void SlidingPanelComponent::componentComplete() {
    if (enabled_) openPortraitView();
    isInitialized_ = true;
}

void SlidingPanelComponent::openPortraitView() {
    stop();
    pagePositions_.clear();
    float laid = 0;
    for (PageDescription& page : pages_) {
        if (page.isAutoWidth) page.width = viewWidth_ * (1 - page.horizontalMargin / kPercent);
        // Centres the page in the view. With a view of 1000, spacing 200 and automatic widths at
        // margin 10, pages are 900 wide: the first position is 50, `laid` becomes 1100 and the
        // second is -1050.
        pagePositions_.push_back((viewWidth_ - page.width) * 0.5f - laid);
        laid += page.width + spacing;
    }
    Q_EMIT laidOut();
    displayPage(defaultIndex);
}

void SlidingPanelComponent::quitPortraitView() {
    stop();
    showsPrevious_ = showsNext_ = false;
    // The arrows are cleared first, because moved() announces them too.
    jumpTo(0);
    Q_EMIT laidOut();
}

void SlidingPanelComponent::displayPage(int id) {
    // An id past the last is ignored, while a negative one is clamped to the first page.
    if (!enabled_ || pagePositions_.empty() || pages_.empty() || id >= std::ssize(pages_)) return;
    currentID_ = std::clamp(id, 0, static_cast<int>(std::ssize(pagePositions_)) - 1);
    const auto titleOf = [this](int page, const QString& kept) {
        const std::string& key = pages_[static_cast<std::size_t>(page)].pageTitleText;
        // A page without a key leaves the arrow the title it had.
        return key.empty() ? kept : toQt(WendraxManager::Get(key));
    };
    showsPrevious_ = currentID_ > 0;
    if (showsPrevious_) previousTitle_ = titleOf(currentID_ - 1, previousTitle_);
    showsNext_ = currentID_ < std::ssize(pages_) - 1;
    if (showsNext_) nextTitle_ = titleOf(currentID_ + 1, nextTitle_);
    // Comes last, since its moved() also announces both titles.
    glideToCurrent();
}

}  // namespace Tovrane
