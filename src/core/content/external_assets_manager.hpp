#pragma once

#include <filesystem>
#include <string>

#include "core/foundation/singleton.hpp"
#include "engine/signal.hpp"

namespace Tovrane {

/// Brings into place what every game needs: the call voices, the packs, the player profile and the default
/// city, in that order. It stands still while the sign-in has failed, and starts again after a retry.
class ExternalAssetsManager : public Singleton<ExternalAssetsManager> {
public:
    /// Does nothing while a load runs.
    void load();
    void tryLoadAgain();
    bool IsOnLoad() const { return load_.isRunning(); }

    /// Copies a map that ships with the game into the maps folder, unless one of that name is there already.
    static Routine getFullContent(std::string fileName);
    /// The same, from the maps shipped for a demonstration.
    static Routine getDemoContent(std::string fileName);
    static Routine getMapsContent(std::filesystem::path sourcePath, std::string fileName);
    /// Replaces the output with the input; a failure is only logged.
    static Routine copy(std::filesystem::path inputFilePath, std::filesystem::path outputFilePath);

    /// The default city has been looked for, and downloaded if need be.
    Engine::Signal<> mapsLoaded;

private:
    void InitializeSingleton() override;

    Routine getRequiredContentCoroutine();
    static Routine getCallsAudio();
    static Routine getMaps();
    /// Tells the player when it is false.
    static bool checkNetworkReachability(std::string_view server);
    static void turnOffLoader();

    Engine::RoutineHandle load_;
};

/// Adds the content loaders to a scene that has the services, the achievement manager and the map downloader.
/// The first time in a run, that starts the content load.
void createContentLoaders();

}  // namespace Tovrane
