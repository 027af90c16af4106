// Filled in with the date arithmetic.
