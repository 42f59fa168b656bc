#pragma once

#include "mapservice/service/request_handler.hpp"
#include "support/game_test.hpp"
#include "support/loopback_server.hpp"

#include <QCoreApplication>

#include <atomic>
#include <thread>

namespace Tovrane::Testing {

/// What goes wrong with the answer to a victim's request. `Refused` is left to the test, which names a closed
/// port.
enum class Fault {
    None,
    Refused,
    Stalled,
    NotFound,
    ServerError,
    Empty,
    CutShort,
    HalfAFile,
    Garbage,
    WrongBody
};

/// The real map service on a loopback port, with a fault put into the answers to GETs whose address holds
/// `victim`. The game runs on Qt's network, so the fixture has a Qt application.
class FaultyServerTest : public GameTest {
protected:
    ~FaultyServerTest() override {
        isStalling = false;
        // The adapter goes before Qt does.
        options.ports = {};
        relaunch();
    }

    /// The game's clock runs only while the server stalls, so a slow machine cannot cause a time-out.
    void runWhile(const std::function<bool()>& condition) {
        do {
            QCoreApplication::processEvents();
            step(1, isStalling && fault == Fault::Stalled ? 0.25f : 0);
            if (!isStalling) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (condition());
    }

    std::atomic<Fault> fault = Fault::None;
    std::string victim;
    /// What `Fault::WrongBody` answers.
    std::string wrongBody;
    std::atomic<bool> isStalling = false;
    std::atomic<int> requests = 0;

private:
    void serve(const httplib::Request& request, httplib::Response& reply) {
        ++requests;
        const MapService::Response good = service_.answer(request.target);
        reply.status = good.status;
        reply.body = good.body;
        if (request.method != "GET" || request.target.find(victim) == std::string::npos) return;

        const std::string half = good.body.substr(0, good.body.size() / 2);
        switch (fault) {
        case Fault::None:
        case Fault::Refused: break;
        case Fault::Stalled:
            for (isStalling = true; isStalling;) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            break;
        case Fault::NotFound: reply.status = 404; break;
        case Fault::ServerError: reply.status = 500; break;
        case Fault::Empty: reply.body.clear(); break;
        case Fault::CutShort:
            reply.body.clear();
            reply.set_content_provider(good.body.size(), "application/octet-stream",
                                       [half](auto, auto, httplib::DataSink& sink) {
                                           sink.write(half.data(), half.size());
                                           return false;
                                       });
            break;
        case Fault::HalfAFile: reply.body = half; break;
        case Fault::Garbage: reply.body = "<html><body>Log in to this network first</body></html>"; break;
        case Fault::WrongBody: reply.body = wrongBody; break;
        }
    }

    int argumentCount_ = 1;
    std::string programName_ = "test";
    char* arguments_ = programName_.data();
    std::unique_ptr<QCoreApplication> application_ =
        QCoreApplication::instance() ? nullptr
                                     : std::make_unique<QCoreApplication>(argumentCount_, &arguments_);
    MapService::RequestHandler service_{{.storage = home.path() / "served",
                                         .archives = buildFolder() / "data/Bundles",
                                         .pictureSize = 64,
                                         .practiceBlocks = MapService::PracticeTown::kTiny}};

protected:
    LoopbackServer server{[this](const auto& request, auto& reply) { serve(request, reply); }};
};

}  // namespace Tovrane::Testing
