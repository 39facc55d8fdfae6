// Records 10 and 11 as data: their fields in record order, the dataset
// columns the viewers fill them from, and their table's columns with the
// kind of value each takes.
#include "imports/sintegra/TSintegraReg10e11.h"

#include "imports/sintegra/geralLibSintegra.h"
#include "text/BrFormat.h"

namespace {

using V = ValorColunaSint;

// The first list gives the fields in line order with their widths, which add up to the 126
// characters of a SINTEGRA line. The second gives the table's columns, each ending in the index of
// its source field: uf takes field 5, estado. An index of -1 means the value is a key and not read
// from the record. Inserting a field shifts these indexes and the Campo(1) and Campo(7) used
// below.
const RegistroSintDef& Def10() {
    static const RegistroSintDef d{
        "10",
        "TIPO10",
        {
            {"tipo", 'X', 2, 0, "tipo", false},
            {"cnpj", 'N', 14, 0, "cnpj", true},
            {"inscricaoEstadual", 'X', 14, 0, "InscEstadual", true},
            {"nome", 'X', 35, 0, "nome", false},
            {"municipio", 'X', 30, 0, "municipio", false},
            {"estado", 'X', 2, 0, "uf", false},
            {"fax", 'N', 10, 0, "fax", false},
            {"DataInicial", 'D', 8, 0, "dataInicial", false},
            {"DataFinal", 'D', 8, 0, "dataFinal", false},
            {"CodigoConvenio", 'N', 1, 0, "codEstrutura", false},
            {"CodigoNatureza", 'N', 1, 0, "codNatureza", false},
            {"CodigoFinalidade", 'N', 1, 0, "codFinalidade", false},
        },
        {
            {"codigo", V::Codigo, -1},
            {"tipo", V::Texto, 0},
            {"cnpj", V::NumeroTexto, 1},
            {"InscEstadual", V::Texto, 2},
            {"Nome", V::TextoSemApostrofo, 3},
            {"municipio", V::TextoSemApostrofo, 4},
            {"uf", V::Texto, 5},
            {"fax", V::NumeroTexto, 6},
            {"dataInicial", V::Data, 7},
            {"dataFinal", V::Data, 8},
            {"codEstrutura", V::NumeroTexto, 9},
            {"codNatureza", V::NumeroTexto, 10},
            {"codFinalidade", V::NumeroTexto, 11},
        },
        FormaInsertSint::ValoresNaLista,
        false,
    };
    return d;
}

// Two columns have no source field here: the record's own key and codtipo10, which ties the row to
// its record 10. The widths again total 126. A field and its column may differ in name, as
// responsavel fills contato.
const RegistroSintDef& Def11() {
    static const RegistroSintDef d{
        "11",
        "TIPO11",
        {
            {"tipo", 'N', 2, 0, "tipo", false},
            {"logradouro", 'X', 34, 0, "logradouro", false},
            {"numero", 'N', 5, 0, "numero", false},
            {"complemento", 'X', 22, 0, "complemento", false},
            {"bairro", 'X', 15, 0, "bairro", false},
            {"cep", 'N', 8, 0, "cep", false},
            {"responsavel", 'X', 28, 0, "contato", false},
            {"fone contato", 'N', 12, 0, "FoneContato", false},
        },
        {
            {"codigo", V::Codigo, -1},
            {"codtipo10", V::CodTipo10, -1},
            {"tipo", V::NumeroTexto, 0},
            {"logradouro", V::TextoSemApostrofo, 1},
            {"numero", V::NumeroTexto, 2},
            {"complemento", V::TextoSemApostrofo, 3},
            {"bairro", V::TextoSemApostrofo, 4},
            {"cep", V::NumeroTexto, 5},
            {"contato", V::TextoSemApostrofo, 6},
            {"FoneContato", V::NumeroTexto, 7},
        },
        FormaInsertSint::ValoresNumaLinha,
        true,
    };
    return d;
}

// A text of digits without its leading zeros ("0" for zero); empty when the
// text is empty or holds anything else.
QString numeroDeDigitos(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
    // Stops at the last character at the latest, so "000" gives "0" and not an empty text, while
    // "00120" gives "120".
    qsizetype i = 0;
    while (i + 1 < t.size() && t.at(i) == QLatin1Char('0')) ++i;
    return t.mid(i);
}

}  // namespace

// ---------------------------------------------------------------- record 10

TSintegraReg10::TSintegraReg10() {
    // Both constructors set the table name and then declare the fields, so a new object is ready
    // to be filled.
    Limpa();
    DefineCampos();
}

// Takes the name from the definition, which stays the one place where it is written.
void TSintegraReg10::Limpa() { nomeTabela = QLatin1String(Def10().tabela); }

void TSintegraReg10::DefineCampos() { DeclaraCampos(Def10()); }

// Fields are filled by the dataset column names in the definition, so the query must supply those
// names, such as InscEstadual for inscricaoEstadual.
void TSintegraReg10::PreencheDoDataSet(const fb::Query& dataset) { PreencheDoDataSetDef(Def10(), dataset); }

bool TSintegraReg10::VerificaCnpj(const QString& texto) const {
    // Compares the digits as text, so 14 digits cannot overflow an integer and leading zeros do
    // not matter: "00123" matches "123". A text with dots or slashes becomes empty and does not
    // match.
    const QString doRegistro = numeroDeDigitos(Campo(1).valor);
    // Without the emptiness test, an unreadable number in the record would equal an unreadable
    // argument, both being empty.
    return !doRegistro.isEmpty() && doRegistro == numeroDeDigitos(texto);
}

bool TSintegraReg10::VerificaAno(int ano) const {
    // Only the start date, field 7, decides. The text from MontaCampoD has to begin with the
    // four-digit year, so a period that begins in 2009 matches 2009 even if it ends in 2010.
    return text::StrToInt(geralLibSintegra::MontaCampoD(Campo(7).valor).left(4)) == ano;
}

// The second key is left empty because record 10 has no column for a parent. ValoresParaTabela
// passes the same pair, and the two must stay in step.
void TSintegraReg10::PassaParaTabela(QStringList& lista, int codigo) {
    MontaInsert(ChavesSint{QString::number(codigo), QString()}, lista);
}

std::vector<fb::Value> TSintegraReg10::ValoresParaTabela(int codigo) const {
    return ValoresInsert(ChavesSint{QString::number(codigo), QString()});
}

// ---------------------------------------------------------------- record 11

TSintegraReg11::TSintegraReg11() {
    Limpa();
    DefineCampos();
}

void TSintegraReg11::Limpa() { nomeTabela = QLatin1String(Def11().tabela); }

void TSintegraReg11::DefineCampos() { DeclaraCampos(Def11()); }

void TSintegraReg11::PreencheDoDataSet(const fb::Query& dataset) { PreencheDoDataSetDef(Def11(), dataset); }

// Unlike record 10, the row's own key is not an argument: it comes from the object's codigo, which
// nothing here assigns, so it must be set before the call. The argument is the key of the record
// 10 that the row belongs to.
void TSintegraReg11::PassaParaTabela(const QString& codTipo10, QStringList& lista) {
    MontaInsert(ChavesSint{codigo, codTipo10}, lista);
}

// Uses the same two keys as PassaParaTabela but returns the values themselves, so codigo must be
// set beforehand here too.
std::vector<fb::Value> TSintegraReg11::ValoresParaTabela(const QString& codTipo10) const {
    return ValoresInsert(ChavesSint{codigo, codTipo10});
}
