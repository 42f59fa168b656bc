#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace Tovrane {

/// A strip of equal pages that follows a drag and then glides to rest on a whole page. Distances are canvas
/// units.
class SlidingPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers own their panels")
    Q_PROPERTY(int currentPage READ currentPage NOTIFY moved)
    Q_PROPERTY(float position MEMBER position_ NOTIFY moved)

public:
    int currentPage() const { return currentPage_; }
    void setPageCount(int count);

    /// Jumps there.
    void SetPage(int index);
    Q_INVOKABLE void lerpToPage(int index);

    Q_INVOKABLE void beginDrag(float pageWidth);
    /// `travel` is how far the pointer has moved to the right since the drag began.
    Q_INVOKABLE void drag(float travel);
    Q_INVOKABLE void endDrag();

    void glide(float seconds);

    /// The pages have a new width; the strip stays on its page.
    Q_INVOKABLE void resize(float pageWidth);
    /// The page under the strip's left edge, where the strip is `containerPoz` units wide.
    int CurrentScreen(int containerPoz) const;
    int pageCount() const { return pageCount_; }
    float pageWidth() const { return pageWidth_; }

Q_SIGNALS:
    void moved();

private:
    int clamped(int index) const;

    int pageCount_ = 0;
    int currentPage_ = 0;
    /// In pages, so that it holds in both layouts.
    float position_ = 0;
    bool gliding_ = false;

    float pageWidth_ = 1;
    float dragStartPosition_ = 0;
    double dragStartTime_ = 0;
};

}  // namespace Tovrane
