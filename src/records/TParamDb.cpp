/*
 * Empties the five texts and lowers the flag; the constructor calls it too.
 */
#include "records/TParamDb.h"

void TParamDb::Limpa() {
    ok = false;
    diretorio.clear();
    arquivo.clear();
    servidor.clear();
    usuario.clear();
    senha.clear();
}
