/*
 * Registers ModalDialog as a component with no fields of its own.
 */
#include "engine/ui/ModalDialog.h"

#include "engine/core/FieldCodec.h"

namespace engine {

LANEWAY_COMPONENT(ModalDialog) {}

}  // namespace engine
