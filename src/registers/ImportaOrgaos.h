#pragma once

// The offices' CSV the offices register imports: the columns of its own
// export (CODIGO;QUZ;QUZ_ABREV;MURZA;MURZA_ABREV;RESUMIDO;REPART_INTIMA;
// TITULAR_NOME;TITULAR_FUNCAO;CIDADE;UF), found by the names of its heading
// when it names REPART_INTIMA (in whatever order they were written), in that
// order otherwise; the heading line is never an office. A value may be
// quoted and hold the separator or line breaks, as the export writes them:
// one office takes at most kLinhasDeUmOrgao lines, past which its quote is
// taken as left open. Read whole through the record reading before
// anything is written: a line that is not one of the layout (a text longer
// than its column, a field short, a quote never closed, a NUL) refuses the
// file, named with its line and field.

#include "records/TInfOrgao.h"

#include <QList>
#include <QString>

namespace importaorgaos {

// The lines one office of the CSV may take, its quoted values holding line
// breaks.
constexpr int kLinhasDeUmOrgao = 50;

struct Orgao {
    int linha = 0;
    // The exporter's key is not taken: CODIGO is left empty.
    TInfOrgao orgao;
};

struct Leitura {
    QList<Orgao> orgaos;
    // What the closing words say of the reading (a last line without its
    // end, a text read as UTF-8); empty when nothing.
    QString aviso;
    // The blank lines left out.
    int emBranco = 0;
};

// Reads the CSV. Raises registros::ErroCadastro when it cannot be read
// ("arquivo F não pode ser aberto") or when a line is refused ("arquivo F
// recusado, nada foi gravado:" and every refused line).
Leitura LeCsv(const QString& arquivo);

// The offices' text: QUZ,QUZ_ABREV,MURZA,MURZA_ABREV,RESUMIDO a line after
// a heading line, whatever follows the fifth field not read; RESUMIDO is
// the office's REPART_INTIMA too. Read and refused as LeCsv.
Leitura LeTxt(const QString& arquivo);

// The offices' fill file of the program folder (ORGAOS.txt): QUZ,QUZ_ABREV,
// MURZA,MURZA_ABREV,RESUMIDO,REPART_INTIMA a line, no heading, every one of
// the six fields written (any may be empty), whatever follows the sixth
// not read. Read and refused as LeCsv.
Leitura LePreenche(const QString& arquivo);

}  // namespace importaorgaos
