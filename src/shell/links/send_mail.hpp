#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace Tovrane {

/// Opens the player's mail app with a prepared message. Nothing is sent by the game itself.
struct SendMail {
    /// Both do nothing without an address. The first asks the player beforehand.
    static void EmailUs(const std::string& popupMessage, const std::string& emailAddress,
                        const std::string& topic, const std::string& message);
    static void EmailUs(const std::string& emailAddress, const std::string& topic,
                        const std::string& message);

    /// A blank becomes "%20".
    static std::string MyEscapeURL(std::string_view url);
};

struct MailTemplates {
    /// The body of a problem report.
    static std::string errorLogMessage(std::string_view errorLog);
};

/// The newest log entries, for a problem report.
class LoggerNotifications {
public:
    static constexpr std::size_t NUMBER_OF_LOGS = 50;

    void AddLog(std::string_view type, std::string_view message, std::string_view stackTrace);
    /// Oldest first.
    std::string GetLastLogs() const;

private:
    std::deque<std::string> lastLogs_;
};

}  // namespace Tovrane
