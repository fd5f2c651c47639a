/*
 * Lives outside the header, which only forward-declares the Rope written to here.
 */
#include "game/swing/linkable_element.h"

#include "game/swing/rope.h"

namespace vs {

void LinkableElement::RecordLastLinking(Rope& rope, LinkableElement& element) { rope.lastLinking = &element; }

}  // namespace vs
