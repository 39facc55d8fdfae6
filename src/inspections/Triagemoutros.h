#pragma once

// Facades through which windows open other windows without including them.
//
// The entry-note window plugs its opener in when it is part of the program;
// until then the callers keep their "Ver nota" launchers disabled.

#include <QString>

#include <functional>

// Opens the entry-note window on the note of that NF-e access key; true when
// it closes with OK. Without an entry-note window in the program it raises
// "janela de notas de entrada indisponível nesta versão".
bool AbreDetermNotaEnt(const QString& chave);
// Whether an entry-note window has plugged its opener in.
bool AbreDetermNotaEntDisponivel();
using AbridorNotaEnt = std::function<bool(const QString& chave)>;
// Puts the opener in place (an empty one takes it out); returns the previous.
AbridorNotaEnt DefineAbreDetermNotaEnt(AbridorNotaEnt abridor);

// Opens the inspection-process window: creates it (FrVistorias2) when it
// does not exist, runs its Execute and destroys it afterwards, also when
// Execute raises (the failure then goes on to the caller). The application
// database, which the window closes, is attached again when it was open.
void AbreVistorias2();
