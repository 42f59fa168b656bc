/*
 * Turns an address, a subject and a body into one mailto link and passes it to the opener, either
 * at once or from a pop-up's callback. It also fills the text of a problem report from a log, the
 * game version and facts about the system. A separate bounded queue keeps recent log entries as
 * ready-made text.
 */
#include "shell/links/send_mail.hpp"

#include <QSysInfo>
#include <QUrl>
#include <array>

#include <fmt/format.h>

#include "core/services/game_orientation.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences_edit.hpp"
#include "engine/opener.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {

void SendMail::EmailUs(const std::string& popupMessage, const std::string& emailAddress,
                       const std::string& topic, const std::string& message) {
    if (emailAddress.empty()) return;
    // The strings are captured by value, so the callback stays valid even if it runs after this
    // call has returned. Its three arguments select the overload without a pop-up.
    PopUpManager::instance->displayPopUp(
        popupMessage, [=] { EmailUs(emailAddress, topic, message); }, Action());
}

void SendMail::EmailUs(const std::string& emailAddress, const std::string& topic,
                       const std::string& message) {
    if (emailAddress.empty()) return;
    Engine::Opener::open(
        fmt::format("mailto:{}?subject={}&body={}", emailAddress, MyEscapeURL(topic), MyEscapeURL(message)));
}

std::string SendMail::MyEscapeURL(std::string_view url) {
    // "&" is encoded too: "a&b" becomes "a%26b" and can't end the subject early.
    return QUrl::toPercentEncoding(toQt(url)).toStdString();
}

std::string MailTemplates::errorLogMessage(std::string_view errorLog) {
    return fmt::format(
        "Please Enter your message here (describe how did you get the issue) \n\n\n\n"
        "________\n\nPlease Do Not Modify This\n\n"
        "=======\n\nLOGGER RESULT:\n\n{}\n=======\n\n"
        "Game version: {}\n\nScreen mode: {}\n\nModel: {}\n\nOS: {}\n\n________",
        errorLog, PreferencesEdit::instance->gameVersion, GameOrientation::nameOf(GameOrientation::current),
        QSysInfo::currentCpuArchitecture().toStdString(), QSysInfo::prettyProductName().toStdString());
}

void LoggerNotifications::AddLog(std::string_view type, std::string_view message,
                                 std::string_view stackTrace) {
    // Making room first keeps the limit: 50 entries become 49, then 50 again.
    if (lastLogs_.size() >= NUMBER_OF_LOGS) lastLogs_.pop_front();
    lastLogs_.push_back(fmt::format("[{}]\n{}\n{}", type, message, stackTrace));
}

std::string LoggerNotifications::GetLastLogs() const {
    return fmt::format("{}", fmt::join(lastLogs_, "\n"));
}

}  // namespace Tovrane
