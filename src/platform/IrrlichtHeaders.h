// The parts of Irrlicht the platform layer uses. irrlicht.h itself is avoided: its XML reader does not
// compile as C++20 (nor does ISceneManager.h, which includes it), so the device factory is declared here as
// the library exports it.
#pragma once
#include <IEventReceiver.h>
#include <IrrlichtDevice.h>
#include <ICursorControl.h>
#include <ILogger.h>
#include <IVideoDriver.h>
#include <IVideoModeList.h>
#include <SIrrCreationParameters.h>

namespace irr {
extern "C" IRRLICHT_API IrrlichtDevice* IRRCALLCONV createDeviceEx(const SIrrlichtCreationParameters& parameters);
}
