#pragma once

#include <boost/describe/class.hpp>

#include "engine/data/TemplateRef.h"
#include "engine/reflect/FieldNote.h"
#include "game/core/singleton/SingletonScriptableObject.h"

namespace Tarnel::Core::Settings {

// The templates the interface's standard widgets are made from, so that a widget built at run
// time looks like the ones the designers placed.
class UISettings : public Utilities::SingletonScriptableObject<UISettings> {
public:
    Engine::TemplateRef m_ButtonBox;
    ENGINE_NOTE(UISettings, m_ButtonBox, "a boxed button with a label; the ads screen's test buttons are made of it", "")
    Engine::TemplateRef m_ButtonCircle;
    Engine::TemplateRef m_CurrencyBar;
    Engine::TemplateRef m_StaticLevelBar;
    Engine::TemplateRef m_SettingsBar;
    Engine::TemplateRef m_Tutorial;

    using SingletonScriptableObject::SingletonScriptableObject;

    BOOST_DESCRIBE_CLASS(UISettings, (Utilities::SingletonScriptableObject<UISettings>),
                         (m_ButtonBox, m_ButtonCircle, m_CurrencyBar, m_StaticLevelBar, m_SettingsBar, m_Tutorial),
                         (), ())
};

}  // namespace Tarnel::Core::Settings
