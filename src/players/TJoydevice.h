// Controller devices: one controller's state and bindings, for human and computer players alike.
#pragma once

// The device's axes, buttons and bindings join with the match players.
class TJoyDevice {
};
