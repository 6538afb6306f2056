#pragma once
// SIGTERM, SIGINT and SIGHUP end the run as the game's own quit does: the frame in hand is
// finished, the game is saved and the runner exits with status 0. A second one half a second or more
// after the first ends it at once; one sooner is the same request (a signal sent to the command and to
// its process group arrives twice).

namespace mulvo::arranque
{
	// Installs the handlers (no restart of an interrupted read, so a blocked wait for a console
	// line returns); the earlier ones come back with QuitarSenalesDeFin.
	void InstalarSenalesDeFin();
	void QuitarSenalesDeFin();

	// The number of the first ending signal received, 0 while none has come.
	int SenalDeFin();

	// Readable once an ending signal has come (for poll); -1 when it could not be made.
	int DescriptorDeAvisoDeFin();
}
