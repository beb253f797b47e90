#pragma once

#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/TemplateRef.h"
#include "engine/handle/Handle.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/core/singleton/SingletonComponent.h"
#include "game/data/WeaponSkin.h"
#include "game/runner/Runner.h"

namespace Tarnel::Managers {

// Sets up the look of a level when its scene loads (finish set-ups, environment, sky, fog from
// the remote parameters) and offers level-wide services: the level's runner, the camera switch,
// the music volume and the weapon-skin materials. Found by the first lookup, not registered at
// creation.
class LevelManager : public Core::Utilities::SingletonComponent<LevelManager> {
public:
    struct Skin {
        Data::WeaponSkin m_Skin = Data::WeaponSkin::IceBlue;
        Engine::Handle<Engine::Material> m_Mat;
        BOOST_DESCRIBE_CLASS(Skin, (), (m_Skin, m_Mat), (), ())
    };

    // Names of the material colours and mixer parameter the level sets.
    static constexpr const char* kSkyTopColor = "_TopColor";
    static constexpr const char* kSkyBottomColor = "_BottomColor";
    static constexpr const char* kVerticalFogColor = "Color_58E0201D";
    static constexpr const char* kMasterVolume = "mastervol";

    Engine::Handle<Engine::Light> m_Light_1;
    Engine::Handle<Engine::SceneObject> m_VerticalFog;  // with a renderer
    Engine::Handle<Engine::SceneObject> m_Environments;
    // The player's runner; a scene that leaves it out gets the runner of the manager's own scene.
    Engine::Handle<RunnerGenerator::Runner> m_Runner;
    Engine::Handle<Engine::AudioMixer> m_Mixer;
    Engine::TemplateRef m_FinishBoss;
    Engine::TemplateRef m_FinishPaint;
    float m_FinishBossZVector = 0.0f;
    float m_FinishPaintXVector = 0.0f;

    // The level manager's m_Runner: how gameplay reaches the runner, its weapon controllers and its
    // movement. Null without a level manager or runner (between levels).
    static RunnerGenerator::Runner* LevelRunner();

    // After `delay` seconds (at the earliest the next frame) blends to `cam` over
    // `transitionDuration` seconds: it gets priority 1, every other virtual camera 0.
    void SelectCamera(Engine::Handle<Engine::VirtualCamera> cam, float transitionDuration, float delay);
    // Sets the mixer's master volume, in decibels.
    void SetMusic(float _volume);
    // The music volume of the saved sound switch (the remote on and off levels).
    void ApplySoundSwitch();
    // The skin's material in table _version (0 or 1); null for another version or a missing skin.
    Engine::Material* GetSkin(int _version, Data::WeaponSkin _skin) const;
    // Numbers the remote boss entries from 1.
    void SetRemoteBossDataIndex();

    // Found by the first lookup: the level's look is set up here instead of registering.
    void OnCreated() override;

    BOOST_DESCRIBE_CLASS(LevelManager, (Engine::Component),
                         (m_Light_1, m_VerticalFog, m_Environments, m_Runner, m_Mixer, m_FinishBoss, m_FinishPaint,
                          m_FinishBossZVector, m_FinishPaintXVector),
                         (), (m_Skins_V1, m_Skins_V2))

private:
    void FindRunner();
    void CreateFinishes();
    void SetupSky();
    void SetupFog();
    // Every sound of the game goes through the mixer: the saved sound switch sets its master
    // volume to the remote "on" or "off" level as each level loads, music included.

    std::vector<Skin> m_Skins_V1;
    std::vector<Skin> m_Skins_V2;
    std::unique_ptr<Engine::Material> m_skyMaterial;  // this level's sky, dropped with the level
};

}  // namespace Tarnel::Managers
