#pragma once

namespace solvane {

/// The toolkit keeps things of the user's session in the folder that XDG_RUNTIME_DIR names. Where the session names
/// none, as under su or in a container, it picks one itself and warns at every start. So this names the folder that
/// it would pick, made as it would make it, before the toolkit starts. A folder there that is not the user's own and
/// private is left to the toolkit, whose warning then tells of a real fault. Returns whether a folder is named now.
bool provideRuntimeFolder();

}  // namespace solvane
