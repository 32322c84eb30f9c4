#pragma once

// Registers the forms of the application core with the form table.
void registerCoreForms();
