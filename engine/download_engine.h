#pragma once
// Everything the front end may call: tool locations, the runner, link cleaning, the edition's
// attempt ladder and the result lookup. Nothing here depends on Qt.
#include "ladder.h"  // the edition's DownloadRequest and build_attempts
#include "link_cleaning.h"
#include "path_rules.h"
#include "process_runner.h"
#include "result_lookup.h"
#include "tool_locations.h"
