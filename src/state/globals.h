#pragma once

#include "state/catalogue.h"
#include "state/clock.h"
#include "state/deployment.h"
#include "state/login.h"
#include "state/money.h"
#include "state/pays.h"
#include "state/preferences.h"
#include "state/round.h"

/// The state that the links, the shell and the games share. It points at no view: views observe it.
namespace vesk::Globals {

/// Forgets the visit to a game, reopens betting and shows the plain balance.
void ClearAllGlobalsVar();

/// Back to how a run begins, under the given deployment.
void reset(Deployment chosen);

} // namespace vesk::Globals
