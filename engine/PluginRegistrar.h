#pragma once

#include <string>

class BinaryMessenger;

// Handed to a plug-in at registration: its name and the host end of the
// messenger on which it serves its channels.
class PluginRegistrar
{
public:
    PluginRegistrar(std::string pluginName, BinaryMessenger *messenger)
        : m_name(std::move(pluginName))
        , m_messenger(messenger)
    {
    }

    const std::string &pluginName() const { return m_name; }
    BinaryMessenger *messenger() const { return m_messenger; }

private:
    std::string m_name;
    BinaryMessenger *m_messenger;
};
