#include "app/start_hooks.h"

void PlugInStandIns() {}

void BeforeFirstScene() {}

void AfterFirstScene() {}
