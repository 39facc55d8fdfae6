#pragma once

// The NCM tool's two settings, in the settings file Zelmonte.cfg beside the
// program: [PARAMETROS] SENHA_DB, the database administrator's password
// (default quillbond), and SENHA_MANUTENCAO, the access code of the database
// maintenance window (no default: without it the window never opens); the
// NCM editor's imports: [DIRETORIOS] IMPORTA_SECOES, the folder the sections
// import starts in, and [ARQUIVOS] LISTA_POSICOES, the positions list file
// (defaults: the program folder, and "LISTA registros POSICAO.txt" in it). A
// missing file gives the defaults; nothing is ever written back.

#include <QString>

namespace zelmonte {

// <program folder>/Zelmonte.cfg
QString ArquivoConfiguracao();
QString SenhaDb();
QString SenhaManutencao();
QString PastaImportaSecoes();
QString ArquivoListaPosicoes();

}  // namespace zelmonte
