#pragma once

// Registers the forms of this subsystem with the form table (core/FormRegistry.h).
void registerReportsForms();
