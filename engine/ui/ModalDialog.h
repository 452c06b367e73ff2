#pragma once
// Marks a dialog as modal: while its object is active, it and everything in it are drawn and hit
// above every canvas, whatever their sort order, so a full-screen backdrop in it keeps every tap and
// the focus away from what is behind (another canvas's buttons included).
#include "engine/core/Component.h"

namespace engine {

class ModalDialog : public Component {};

}  // namespace engine
