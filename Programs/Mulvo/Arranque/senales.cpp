#include "senales.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace mulvo::arranque
{
	namespace
	{
		constexpr int Senales[] = {SIGTERM, SIGINT, SIGHUP};
		std::atomic<int> Recibida{0};
		struct sigaction Anteriores[3];
		bool bInstaladas = false;
		int Aviso[2] = {-1, -1}; // written by the handler, so that a wait on input can wake up


		std::atomic<int64_t> DesdeLaPrimera{0}; // ns of the monotonic clock when the first came
		constexpr int64_t MismaPeticion = 500'000'000; // ns
		int64_t Ahora()
		{
			timespec T;
			clock_gettime(CLOCK_MONOTONIC, &T);
			return int64_t(T.tv_sec) * 1'000'000'000 + T.tv_nsec;
		}
		void AlRecibir(int Senal)
		{
			const int64_t Cuando = Ahora();
			int Nada = 0;
			if (Recibida.compare_exchange_strong(Nada, Senal))
			{
				DesdeLaPrimera = Cuando;
				if (Aviso[1] >= 0)
				{
					const char Byte = 1;
					[[maybe_unused]] const ssize_t N = write(Aviso[1], &Byte, 1);
				}
				return;
			}
			// The same request again at once (GNU timeout sends its signal to the command and then to its
			// process group, so the command gets it twice): still the one.
			const int64_t Primera = DesdeLaPrimera.load();
			if (Primera == 0 || Cuando - Primera < MismaPeticion) return;
			// A second one later: the player wants out now, whatever is being written.
			std::signal(Senal, SIG_DFL);
			std::raise(Senal);
		}
	}

	void InstalarSenalesDeFin()
	{
		static_assert(std::atomic<int>::is_always_lock_free && std::atomic<int64_t>::is_always_lock_free);
		Recibida = 0;
		DesdeLaPrimera = 0;
		if (Aviso[0] < 0 && pipe2(Aviso, O_CLOEXEC | O_NONBLOCK) != 0) Aviso[0] = Aviso[1] = -1;
		for (char Byte; Aviso[0] >= 0 && read(Aviso[0], &Byte, 1) == 1;) {} // one left from an earlier run
		struct sigaction A;
		std::memset(&A, 0, sizeof A);
		A.sa_handler = AlRecibir;
		sigemptyset(&A.sa_mask);
		A.sa_flags = 0; // no SA_RESTART: a read waiting for a line returns and the loop sees the signal
		for (int I = 0; I < 3; ++I) sigaction(Senales[I], &A, &Anteriores[I]);
		bInstaladas = true;
	}

	void QuitarSenalesDeFin()
	{
		if (!bInstaladas) return;
		for (int I = 0; I < 3; ++I) sigaction(Senales[I], &Anteriores[I], nullptr);
		bInstaladas = false;
	}

	int SenalDeFin() { return Recibida.load(); }

	int DescriptorDeAvisoDeFin() { return Aviso[0]; }
}
