/*
 * Gives the process-wide processHooks object its single definition.
 */
#include "process/process_state.h"

ProcessHooks processHooks;
