#pragma once

// A uniform draw from 0 to count - 1, shared by the race's car draws.
int RandomIndex(int count);
