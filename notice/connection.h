#pragma once

// Whether the machine can reach the Internet. Where no backend can tell, the answer is yes and
// the fetch finds out for itself.
bool machine_is_connected();
