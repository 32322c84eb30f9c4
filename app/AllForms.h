#pragma once

// Registers every form of every subsystem with the form table. Idempotent.
void registerAllForms();
