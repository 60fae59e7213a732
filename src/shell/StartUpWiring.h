// The start-up wiring of the screens: the gadget handles looked up once, the image buttons and canvases made
// in code, the fixed combo contents, the key-name table and the globe, stage by stage in source order.
#pragma once

void SetUpStartUpWiring();
