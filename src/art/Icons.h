/*
 * Names the icons and declares the one function that draws them, centred on a point and in a
 * single colour.
 */
#pragma once

#include "stage/Geometry.h"
#include "stage/Style.h"

namespace solvane {
class Picture;
}

namespace solvane::art {

enum class Icon {
  // Draws nothing, so a caller may pass it on unchecked.
  None,
  Back,
  Block,
  Bookmark,
  BookmarkFilled,
  Check,
  Clock,
  Close,
  Coin,
  Comment,
  Crown,
  Down,
  Edit,
  First,
  Flag,
  Heart,
  Help,
  Info,
  Lamp,
  Last,
  Link,
  List,
  Lock,
  Next,
  Person,
  Play,
  Plus,
  Reload,
  Search,
  Settings,
  Star,
  StarOutline,
  Tag,
  Trash,
  Undo,
  Up,
  Warning,
};

void drawIcon(Picture& picture, Icon icon, Point center, Color color, double size = 24);

}  // namespace solvane::art
