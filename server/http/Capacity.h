#pragma once

namespace solvane::server {

/// Raises the process's soft limit of open files as far as its hard limit allows.
void raiseDescriptorLimit();

/// How many connections may be open at once: as many as the open files allow, less those that the database and the
/// listener itself need. The memory that they hold bounds them besides, as the listener counts it.
int connectionCapacity();

}  // namespace solvane::server
