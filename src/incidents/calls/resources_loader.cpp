/*
 * Looks up sound clips by name, trying the sources in a fixed order and returning null when none
 * has the clip. A call read from a folder can bring its own files, which take precedence over the
 * voice archive and the content packs. Calls that come from a pack have no folder and go straight
 * to the archives.
 */
#include "incidents/calls/resources_loader.hpp"

#include "core/content/asset_bundle_manager.hpp"
#include "core/content/asset_dlc_manager.hpp"
#include "core/services/preferences_edit.hpp"
#include "engine/files.hpp"
#include "incidents/calls/conversation.hpp"

namespace Tovrane::ResourcesLoader {

namespace {

// Both volumes have to be at silence; with one of them up, or before the settings exist, clips are
// still loaded.
bool isAllSoundOff() {
    const PreferencesEdit* settings = PreferencesEdit::instance;
    return settings && settings->soundVolume <= Engine::AudioPort::kSilence &&
           settings->musicVolume <= Engine::AudioPort::kSilence;
}

Engine::AudioClipPtr fromFolder(const std::string& name, const std::string& folder) {
    const std::string file = folder + "sounds/" + name + ".ogg";
    // `kFromPack` marks a source and is not a path, so it must not be used to build a file name.
    if (folder == Conversation::kFromPack || !Files::isSafeName(name) || !Files::exists(file)) return nullptr;
    try {
        return Engine::audio().decode(name, Files::read(file));
    } catch (const Files::Error& failure) {
        Log::error("sound loading error: {}", failure.what());
        // A file that can't be read counts as a missing one, so the search goes on in the
        // archives. Other kinds of exception pass through.
        return nullptr;
    }
}

Engine::AudioClipPtr fromArchives(const std::string& name) {
    // Either manager may not exist yet, and the voice archive may still be loading; each such case
    // just moves on to the next source.
    if (const AssetBundleManager* voices = AssetBundleManager::instance; voices && voices->isLoaded()) {
        if (auto clip = voices->assetBundle->clip(name)) return clip;
    }
    return AssetDLCManager::instance ? AssetDLCManager::instance->getClip(name) : nullptr;
}

}  // namespace

Engine::AudioClipPtr getAudioClip(const std::string& filename, const std::string& loadedFromPath) {
    if (isAllSoundOff()) {
        Log::warning("Conversation sounds won't be loaded!");
        return nullptr;
    }
    const auto clip = fromFolder(filename, loadedFromPath);
    return clip ? clip : fromArchives(filename);
}

Engine::AudioClipPtr LoadDialogOptionFrom(const std::string& loadedFromPath, const std::string& callid,
                                          const std::string& optid) {
    // Call "gen3" with line "5" gives "cgen3_5".
    const std::string name = "c" + callid + "_" + optid;
    return loadedFromPath == Conversation::kFromPack ? fromArchives(name)
                                                     : getAudioClip(name, loadedFromPath);
}

}  // namespace Tovrane::ResourcesLoader
