#pragma once

// The question a routine asks after it wrote a file ("... Quer vê-lo"):
// asked only where a program can open the file.

#include <QString>

#include <functional>

namespace Rotinasgerais {

// Asks the question and, on Yes, opens the file (AbreArquivo). Where no
// program of the desktop opens files, nothing is asked: the text before its
// question is said, with where the file lies.
void PerguntaSeAbre(const QString& pergunta, const QString& arquivo);

// Whether a program opens files: an opener put in place (DefineAbridorArquivo)
// does; in a program of this system, the desktop does when one of the
// launchers it hands files to is on the path (LancadorNoCaminho); any other
// host keeps the question.
bool HaProgramaParaAbrir();
// What the user is told where no program opens the file: that none does,
// and where the file lies.
QString TextoSemProgramaParaAbrir(const QString& caminho);
// Puts another answer to HaProgramaParaAbrir in place (tests); an empty one
// goes back to the rule above. Returns the one it replaces.
std::function<bool()> DefineProgramaParaAbrir(std::function<bool()> resposta);
// Whether xdg-open, or another launcher the desktop tries in its place, is
// an executable on the path.
bool LancadorNoCaminho();

}  // namespace Rotinasgerais
