#pragma once

#include <QString>

// Which scene-graph backend the program draws with. OpenGL where a GPU is
// present; without one (only a software rasteriser behind OpenGL) the software
// backend draws the same windows with a fraction of the memory and start-up
// time. The setting ZURMA_GRAPHICS ("opengl" or "software") overrides.
namespace graphics {

enum class Backend { OpenGL, Software };

Backend choose(const QString &setting, bool gpuPresent);
// Chooses from the environment and /dev/dri, before the first window.
Backend applyForProcess();
// True once applyForProcess() ran: players then keep the choice.
bool chosen();

} // namespace graphics
