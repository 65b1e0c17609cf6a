#pragma once
// Makes every working screen loadable by its name.
void EnregistreEcrans();
