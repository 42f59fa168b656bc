/*
 * Sends HTTP requests through one QNetworkAccessManager and wraps each reply in a QtRequest that
 * the caller polls. Nothing is pushed to the caller: a call to isDone() moves the bytes that have
 * arrived into `body` and updates the length and the error.
 */
#include "platform/qt_web.hpp"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>

#include <algorithm>

namespace Tovrane {
namespace {

class QtRequest final : public Engine::WebRequest {
public:
    explicit QtRequest(QNetworkReply* reply) : reply_(reply) {}
    // Dropping an unfinished request cancels its transfer.
    ~QtRequest() override { reply_->abort(); }

    // Must be called repeatedly, also for its side effects. Without a Content-Length header the
    // announced length is 0.
    bool isDone() override {
        if (reply_->bytesAvailable() > 0) body += reply_->readAll().toStdString();
        announcedLength = reply_->header(QNetworkRequest::ContentLengthHeader).toULongLong();
        if (reply_->isFinished() && reply_->error() != QNetworkReply::NoError) {
            error = reply_->errorString().toStdString();
        }
        return reply_->isFinished();
    }

private:
    std::unique_ptr<QNetworkReply> reply_;
};

QUrl toUrl(std::string_view url) {
    return {QString::fromUtf8(url.data(), std::ssize(url))};
}

}  // namespace

QtWeb::QtWeb() = default;
QtWeb::~QtWeb() = default;

bool QtWeb::isReachable(std::string_view url) {
    const QString host = toUrl(url).host();
    // A server on this machine needs no network, so it counts as reachable even when offline.
    if (host == u"localhost" || QHostAddress(host).isLoopback()) return true;
    // The host itself is not contacted: one running interface besides loopback is enough.
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& interface) {
        return interface.flags().testFlag(QNetworkInterface::IsRunning) &&
               !interface.flags().testFlag(QNetworkInterface::IsLoopBack);
    });
}

std::unique_ptr<Engine::WebRequest> QtWeb::send(Method method, const std::string& url) {
    if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(toUrl(url));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Dospelin"));
    // A compressed answer would not tell its length, and progress could not be shown.
    request.setRawHeader("Accept-Encoding", "identity");
    return std::make_unique<QtRequest>(method == Method::Head ? manager_->head(request)
                                                              : manager_->get(request));
}

}  // namespace Tovrane
