#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <filesystem>

#include "citymap/client/city_locator.hpp"
#include "citymap/client/city_menu.hpp"
#include "core/foundation/singleton.hpp"
#include "gameui/achievements/achievements_controller.hpp"
#include "gameui/credits/title_card_controller.hpp"
#include "shell/menu/city_window.hpp"
#include "shell/menu/options_window.hpp"
#include "shell/menu/single_game_window.hpp"

namespace Tovrane {

/// The main menu: which window is open, and the steps from a chosen city to the game scene.
class GUIMenuManager : public QObject, public Singleton<GUIMenuManager>, public CityMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene creates it")
    Q_PROPERTY(Tovrane::CityWindow* cityWindow MEMBER cityWindow_ CONSTANT)
    Q_PROPERTY(Tovrane::SingleGameWindow* freeGame MEMBER freeGame_ CONSTANT)
    Q_PROPERTY(Tovrane::OptionsWindow* options MEMBER options_ CONSTANT)
    Q_PROPERTY(Tovrane::AchievementsController* achievements MEMBER achievements_ CONSTANT)
    Q_PROPERTY(Tovrane::TitleCardController* titleCard MEMBER titleCard_ CONSTANT)
    Q_PROPERTY(Window window MEMBER window_ NOTIFY changed)
    Q_PROPERTY(QString continueText MEMBER continueText_ NOTIFY changed)
    Q_PROPERTY(bool canContinue MEMBER canContinue_ NOTIFY changed)
    Q_PROPERTY(bool hasNewContent MEMBER hasNewContent_ NOTIFY changed)
    Q_PROPERTY(int difficulty MEMBER difficulty_ NOTIFY changed)
    Q_PROPERTY(QString backdrop MEMBER backdrop_ NOTIFY changed)
    Q_PROPERTY(QString version MEMBER version_ NOTIFY changed)
    Q_PROPERTY(bool hasSocialPage MEMBER hasSocialPage_ NOTIFY changed)
    Q_PROPERTY(bool hasBrastowPage MEMBER hasBrastowPage_ NOTIFY changed)

public:
    enum class Window { None, CareerMode, Career, FreeGame, Difficulty, Options, Credits };
    Q_ENUM(Window)

    /// Reads the stored cities, saves and settings anew.
    void refresh();
    /// The picture behind the menu: the last city played, else any that is stored.
    void chooseBackdrop();

    /// Opens the window in place of any other, or closes it if it is open.
    Q_INVOKABLE void changeStateWindow(Tovrane::GUIMenuManager::Window window);
    Q_INVOKABLE void closeAll();
    /// By the value of a `CareerModes`.
    Q_INVOKABLE void setCareerMode(int mode);
    Q_INVOKABLE void openSocialPage();
    Q_INVOKABLE void openBrastowPage();
    Q_INVOKABLE void quitGame();

    /// The last game, or the tutorial.
    Q_INVOKABLE void continueGame();
    /// Starts the save's city, by way of the difficulty window unless the save has a difficulty.
    void CheckDifficultyLevel(const std::filesystem::path& path);
    /// From 1 to 4. Starts the game.
    Q_INVOKABLE void setDifficulty(int level);
    void StartOnMap();
    /// Makes that the current city first.
    void StartOnMap(const std::string& cityId);

    /// The older language panel: two entries that only name their language, and choose nothing.
    void GetLanguages();
    void addLangButtons(const std::string& lang);
    const KeyedListModel& languagePanel() const { return languagePanel_; }

    /// Empty for a city outside the campaign.
    static std::shared_ptr<Scenario> campaignEntry(const std::string& cityId);

    void addStoredCity(const std::string& cityName, const std::string& id) override;
    void refreshCampaignCity(const std::string& id) override;
    void previewStoredCity(const std::string& id) override;
    void tickSearchTowns() override;
    void openFreeGameWindow() override;
    bool closeUnfinishedCareerWindow() override;
    bool isContentLoaded() const override;

Q_SIGNALS:
    void changed();

private:
    void InitializeSingleton() override;
    void start() override;
    void update() override;

    void show(Window window);
    void setUpContinue();
    void refreshContinue();
    void checkMode(const std::string& cityId);
    Routine showUnlockedCity();

    CityLocator locator_{*this};
    CityWindow* cityWindow_ = nullptr;
    SingleGameWindow* freeGame_ = nullptr;
    OptionsWindow* options_ = nullptr;
    AchievementsController* achievements_ = nullptr;
    TitleCardController* titleCard_ = nullptr;

    /// What the continue button stands for. It is settled when the menu opens, so that looking into the
    /// other windows does not change it.
    struct {
        std::string cityId;
        bool isCareer = true;
        bool isTutorial = true;
    } continued_;

    KeyedListModel languagePanel_{"name"};
    Window window_ = Window::None;
    QString continueText_;
    bool canContinue_ = false;
    bool hasNewContent_ = false;
    bool hasSocialPage_ = false;
    bool hasBrastowPage_ = false;
    int difficulty_ = 0;
    QString backdrop_;
    QString version_;
};

/// Everything of the menu scene but the content loaders and the console.
void buildMenuScene();

}  // namespace Tovrane
