#pragma once
// The game's start-up registration, in its fixed order. Runs once per process.
namespace mulvo::arranque
{
	void RegistrarTodo();
}
