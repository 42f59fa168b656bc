#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>

#include <string>
#include <vector>

namespace Tovrane {

/// A strip of pages that follows a drag and then glides, frame by frame, to rest on a whole page. A position
/// is the strip's x, in canvas units, and each page has the one that shows it.
class BasicSlidingPanelComponent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float position READ position NOTIFY moved)
    Q_PROPERTY(int currentID READ currentID NOTIFY moved)
    Q_PROPERTY(bool showsPrevious READ showsPrevious NOTIFY moved)
    Q_PROPERTY(bool showsNext READ showsNext NOTIFY moved)

public:
    /// The glide's share of the way, per second.
    static constexpr float kDecelerationRate = 10;
    static constexpr double kFastSwipeThresholdTime = 0.3;
    static constexpr float kFastSwipeThresholdDistance = 100;

    explicit BasicSlidingPanelComponent(QObject* parent = nullptr);
    ~BasicSlidingPanelComponent() override;

    float decelerationRate = kDecelerationRate;
    /// Real seconds.
    double fastSwipeThresholdTime = kFastSwipeThresholdTime;
    float fastSwipeThresholdDistance = kFastSwipeThresholdDistance;
    /// A swipe at least this long settles on the nearest page; so with 0 every drag does.
    float fastSwipeThresholdMaxLimit = 0;

    float position() const { return position_; }
    int currentID() const { return currentID_; }
    bool showsPrevious() const { return showsPrevious_; }
    bool showsNext() const { return showsNext_; }
    bool isGliding() const { return lerp_; }
    const std::vector<float>& pagePositions() const { return pagePositions_; }

    /// For each page, the strip's position that shows it.
    Q_INVOKABLE void setPagePositions(const QList<float>& positions);

    /// Glides to the page, or to the nearest one that exists.
    Q_INVOKABLE virtual void displayPage(int id);
    Q_INVOKABLE void nextPage() { displayPage(currentID_ + 1); }
    Q_INVOKABLE void previousPage() { displayPage(currentID_ - 1); }
    Q_INVOKABLE int getNearestPage() const;

    Q_INVOKABLE void beginDrag();
    /// `travel` is how far the pointer has moved to the right since the drag began.
    Q_INVOKABLE void drag(float travel);
    /// A short quick swipe turns one page; anything else settles on the nearest.
    Q_INVOKABLE void endDrag();

    /// One frame of `seconds`.
    void glide(float seconds);
    /// Every panel that exists, once a frame.
    static void glideAll(float seconds);

Q_SIGNALS:
    void moved();

protected:
    void checkDirectionalButtonsActivity();
    /// Starts the glide toward the current page's position.
    void glideToCurrent();
    void stop();
    void jumpTo(float position);

    std::vector<float> pagePositions_;
    int currentID_ = 0;
    float position_ = 0;
    bool showsPrevious_ = false;
    bool showsNext_ = false;

private:
    float lerpTo_ = 0;
    bool lerp_ = false;
    bool dragging_ = false;
    double timeStamp_ = 0;
    float startPosition_ = 0;
};

/// The same strip where pages are laid out side by side only in the upright view: enabling it opens that
/// view on `defaultIndex`, disabling it goes back to the sideways layout. Its arrow buttons are titled with
/// the pages they lead to.
class SlidingPanelComponent : public Tovrane::BasicSlidingPanelComponent, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// Each an object with "title" (a text key), "autoWidth", "margin" (percent of the view's width) and
    /// "width" (canvas units, used without "autoWidth").
    Q_PROPERTY(QVariantList pages READ pages WRITE setPages NOTIFY laidOut)
    Q_PROPERTY(float viewWidth MEMBER viewWidth_ WRITE setViewWidth NOTIFY laidOut)
    Q_PROPERTY(int defaultIndex MEMBER defaultIndex NOTIFY laidOut)
    Q_PROPERTY(float spacing MEMBER spacing NOTIFY laidOut)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY laidOut)
    /// Each page's width in the upright view; 0 in the sideways one.
    Q_PROPERTY(QList<float> pageWidths READ pageWidths NOTIFY laidOut)
    Q_PROPERTY(QString previousTitle READ previousTitle NOTIFY moved)
    Q_PROPERTY(QString nextTitle READ nextTitle NOTIFY moved)

public:
    static constexpr float kSpacing = 200;

    struct PageDescription {
        std::string pageTitleText;
        bool isAutoWidth = false;
        /// Percent of the view's width, left and right together.
        float horizontalMargin = 0;
        float width = 0;
    };

    explicit SlidingPanelComponent(QObject* parent = nullptr) : BasicSlidingPanelComponent(parent) {}

    int defaultIndex = 0;
    float spacing = kSpacing;

    QVariantList pages() const;
    void setPages(const QVariantList& pages);
    void setPages(std::vector<PageDescription> pages);
    void setViewWidth(float width);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    QList<float> pageWidths() const;
    QString previousTitle() const { return previousTitle_; }
    QString nextTitle() const { return nextTitle_; }
    const std::vector<PageDescription>& pageDescriptions() const { return pages_; }

    /// Lays the pages out for the upright view and glides to `defaultIndex`.
    Q_INVOKABLE void openPortraitView();
    Q_INVOKABLE void quitPortraitView();
    /// Does nothing while the panel is disabled or for a page past the last.
    void displayPage(int id) override;
    Q_INVOKABLE void nextButton_Click() { displayPage(currentID_ + 1); }
    Q_INVOKABLE void prevButton_Click() { displayPage(currentID_ - 1); }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void laidOut();

private:
    std::vector<PageDescription> pages_;
    float viewWidth_ = 0;
    bool enabled_ = true;
    bool isInitialized_ = false;
    QString previousTitle_;
    QString nextTitle_;
};

}  // namespace Tovrane
