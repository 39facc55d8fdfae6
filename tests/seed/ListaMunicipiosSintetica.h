#pragma once

#include <QString>

// A municipality list file of 5576 made-up rows in the installation's form
// (CODIGO;NOME;COD_SEFAZ;UF, Windows-1252, CRLF), built around the rows
// that matter:
//   lines 1-5 and 5572-5576: the real first and last rows;
//   lines 47 and 48: "AGUA BOA" of MG with CODIGO 48, then of MT with 47;
//   lines 200, 1500 and 4500: the three names with an accented letter
//   ("ALMIRANTE TAMANDARÉ DO SUL" RS, "Curvelândia" MT, "SÃO PEDRO DAS
//   MISSOES" RS);
//   every other line k: "MUNICIPIO <k>" with CODIGO k.
namespace listasintetica {

constexpr int Linhas = 5576;
constexpr int LinhaTamandare = 200;
constexpr int LinhaCurvelandia = 1500;
constexpr int LinhaSaoPedro = 4500;

// Writes the file (folders made as needed); false when it cannot be written.
bool Grava(const QString& caminho);

}  // namespace listasintetica
