/*
 * Moves a strip of pages by drag and glide. The position is a fraction counted in pages, and
 * currentPage_ is the page it rests on or heads for. A drag runs from beginDrag() through drag()
 * to endDrag(), which only picks the target; repeated calls of glide() then carry the position
 * there.
 */
#include "shell/menu/sliding_panel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/clock.hpp"
#include "engine/log.hpp"

namespace Tovrane {
namespace {

constexpr float kDecelerationRate = 10;  ///< per second
constexpr double kFastSwipeSeconds = 0.3;
constexpr float kFastSwipeDistance = 100;
/// In pages: half a unit of a card.
constexpr float kSnapDistance = 0.002f;

}  // namespace

int SlidingPanel::clamped(int index) const {
    // An empty strip yields page 0, as the upper bound is kept from falling to -1.
    return std::clamp(index, 0, std::max(pageCount_ - 1, 0));
}

void SlidingPanel::setPageCount(int count) {
    // An unchanged count leaves a running glide alone. Going from five pages to three pulls page 4
    // back to page 2.
    if (std::exchange(pageCount_, count) != count) SetPage(currentPage_);
}

void SlidingPanel::SetPage(int index) {
    currentPage_ = clamped(index);
    position_ = static_cast<float>(currentPage_);
    gliding_ = false;
    Q_EMIT moved();
}

void SlidingPanel::lerpToPage(int index) {
    currentPage_ = clamped(index);
    gliding_ = true;
    Q_EMIT moved();
}

void SlidingPanel::beginDrag(float pageWidth) {
    gliding_ = false;
    // drag() divides by the width, so it must not be zero.
    pageWidth_ = std::max(pageWidth, 1.f);
    dragStartPosition_ = position_;
    dragStartTime_ = Engine::clock().now;
}

void SlidingPanel::drag(float travel) {
    // Pulling to the right reveals earlier pages: from position 2, a travel of 100 on pages 400
    // wide gives 1.75.
    position_ = dragStartPosition_ - travel / pageWidth_;
    Q_EMIT moved();
}

void SlidingPanel::endDrag() {
    const float travel = (position_ - dragStartPosition_) * pageWidth_;
    const bool isFastSwipe = Engine::clock().now - dragStartTime_ < kFastSwipeSeconds &&
                             std::abs(travel) > kFastSwipeDistance && std::abs(travel) < pageWidth_;
    // Exactly half way rounds down, so 1.5 gives page 1 and 1.6 gives page 2. A fast swipe ignores
    // this: 120 units in 0.2 s from page 1 of width 400 stops at 1.3, yet goes on to page 2.
    const int nearest = static_cast<int>(std::ceil(position_ - 0.5f));
    lerpToPage(isFastSwipe ? currentPage_ + (travel > 0 ? 1 : -1) : nearest);
}

void SlidingPanel::resize(float pageWidth) {
    if (pageCount_ == 0) return;
    pageWidth_ = std::max(pageWidth, 1.f);
    SetPage(currentPage_);
    Log::info("The city carousel was laid out again at {:.2f} s", Engine::clock().now);
}

int SlidingPanel::CurrentScreen(int containerPoz) const {
    if (containerPoz < 2) return 0;
    // Staying below the strip's width keeps the result below the page count.
    const float x = std::clamp(std::abs(position_ * pageWidth_), 1.f, static_cast<float>(containerPoz - 1));
    return static_cast<int>(x / static_cast<float>(containerPoz) * static_cast<float>(pageCount_));
}

void SlidingPanel::glide(float seconds) {
    if (!gliding_) return;
    const auto target = static_cast<float>(currentPage_);
    // The fraction is capped at 1, so a long frame lands on the target without overshooting. A
    // frame of 0.016 s covers 16% of what is left.
    position_ = std::lerp(position_, target, std::clamp(kDecelerationRate * seconds, 0.f, 1.f));
    // The steps shrink with the distance, so the last bit is jumped to end the glide.
    if (std::abs(target - position_) < kSnapDistance) {
        SetPage(currentPage_);
    } else {
        Q_EMIT moved();
    }
}

}  // namespace Tovrane
