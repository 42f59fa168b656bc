#include <QGenericPlugin>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QTimer>

namespace Tovrane::Testing {
namespace {

constexpr int kIntervalMs = 100;

void describe(const QQuickItem& item, QJsonObject& controls) {
    if (!item.isVisible()) return;
    if (!item.objectName().isEmpty() && item.isEnabled()) {
        const QPoint centre = item.mapToGlobal(item.boundingRect().center()).toPoint();
        controls[item.objectName()] =
            QJsonObject{{"x", centre.x()}, {"y", centre.y()}, {"text", item.property("text").toString()}};
    }
    for (const QQuickItem* child : item.childItems()) describe(*child, controls);
}

void writeReport(const QString& path, int number) {
    QJsonObject controls;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        const auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick && quick->isExposed()) describe(*quick->contentItem(), controls);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QJsonDocument(QJsonObject{{"number", number}, {"controls", controls}}).toJson());
    file.commit();
}

}  // namespace

/// The eyes of a test that drives the unchanged program from outside. With
/// QT_QPA_GENERIC_PLUGINS=screenprobe:FILE it keeps FILE filled with the name, place and text of every
/// visible and enabled item. It only looks.
class ScreenProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "screen_probe.json")

public:
    QObject* create(const QString& /*key*/, const QString& path) override {
        auto* timer = new QTimer;
        timer->callOnTimeout([path, number = 0]() mutable { writeReport(path, ++number); });
        // Plugins are made before the event loop can run timers.
        QMetaObject::invokeMethod(
            timer, [timer] { timer->start(kIntervalMs); }, Qt::QueuedConnection);
        return timer;
    }
};

}  // namespace Tovrane::Testing

#include "screen_probe.moc"
