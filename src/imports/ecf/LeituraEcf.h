#pragma once

// An ECF memory-dump file read into the rows of the store, apart from any
// database: the taxpayer check on the file's E02, the dispatch of every line
// to its record class, one table (type, table, columns, how each value is
// made) from which every row's values are bound, the reductions and
// documents an earlier file already brought (skipped; each of their details
// stored, linked to the earlier row, unless earlier files stored as many
// equal details as the file holds), and the links of details to their parents. Rows go to a
// sink: the store's statements prepared once per table in the file's
// transaction, or memory.
//
// Every line read ends as a row, a skipped line (no record type, or a record
// an earlier file stored) or a failed line (logged with its message and,
// when its values were made, the command it stands for); nothing else.

#include "common/TrocaCaracteres.h"
#include "fb/Value.h"

#include <QIODevice>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

namespace ecf {

// How a column's value is made from its record's member.
enum class Valor {
    Texto,        // the text as held; blank is NULL
    Aparado,      // the text without blanks and control characters at its ends; blank is NULL
    SemApostrofo, // the text with every apostrophe turned into a blank
    Numero,       // digits with blanks around them; blank is NULL; anything else fails the line
    Data,         // a date the record turned into dd/mm/yyyy (or NULL)
    DataAAAAMMDD, // a date the record holds as the file's AAAAMMDD text
    Hora,         // a time the record turned into HH:MM:SS (or empty)
    Inteiro,      // an integer the record converted
    Real,         // a whole amount the record converted into a real number
};

struct ColunaEcf {
    const char* coluna;
    Valor valor;
    const char* membro;  // the member of the record class (RegistrosEcf)
};

// What a detail type is linked to.
enum class Pai { Nenhum, ReducaoZ, Cupom };

// One record type's table: its columns after CODIGO, CODIGOIMP and the link.
struct TabelaEcf {
    int tipo;
    const char* tabela;
    Pai pai;
    const char* ligacao;  // CODREDZ, CODCUPOM or none
    std::vector<ColunaEcf> colunas;
};

// The 21 record tables, E01 first.
const std::vector<TabelaEcf>& TabelasImportacao();
const TabelaEcf& TabelaDoTipo(int tipo);
// The INSERT of the table, one parameter per column, the same for every row.
QString ComandoInsercao(const TabelaEcf& t);
// The INSERT of A100_CADIMPORTA: CODIGO, DESCRICAO, NOME, CNPJ, INSCESTAD,
// DATA_IMPORTA, HORA_IMPORTA, ARQUIVO.
QString ComandoCadImporta();
// The values of one row from the record object of the table's type (the
// line as read, for the fields whose raw text the number rule checks).
// A value that does not follow its rule raises Rotinasgerais::Erro naming
// the column. A text holds "?" for each character the store's code page
// lacks; the change is noted in `trocas`, when given, under the place `onde`
// gives (asked only then) and the column's name.
std::vector<fb::Value> ValoresLinha(const TabelaEcf& t, void* registro, const QString& linha, qint64 codigo,
                                    qint64 codigoImportacao, qint64 ligacao,
                                    Rotinasgerais::TrocasCaracteres* trocas = nullptr,
                                    const std::function<QString()>& onde = {});
// The row's command as literal text (column lines, ") VALUES (", the
// values), for the log of a line the store refused.
QStringList TextoInsercao(const TabelaEcf& t, void* registro, qint64 codigo, qint64 codigoImportacao, qint64 ligacao);

// Whether the audited number and the file's E02 number are the same taxpayer:
// both as numbers (digits only, leading zeros dropped); either empty refuses.
bool MesmoContribuinte(const QString& cnpjAuditado, const QString& cnpjArquivo);

// What a search of earlier files finds.
enum class Procura {
    ReducaoZ,     // A112_REGE12 by NUMFAB and CRZ
    CupomCoo,     // A114_REGE14 by NUMFAB and COO
    CupomDocto,   // A114_REGE14 by NUMFAB and NUMDOCTO (the link of E15 and E21)
    Documento,    // A116_REGE16 by NUMFAB and COO
    NaoFiscal,    // A119_REGE19 by NUMFAB and COO
};

struct Anterior {
    qint64 codigo = 0;  // 0: none
    QString arquivo;    // the file of the import that stored it
    QString documento;  // a coupon's CCF (NUMDOCTO) as stored
    qint64 importacao = 0;  // CODIGOIMP of the row
    int iguais = 0;     // SinkEcf::Igual: how many equal rows are stored
};

class SinkEcf {
public:
    virtual ~SinkEcf();
    // The next key of the table.
    virtual qint64 Chave(const QString& tabela) = 0;
    // One row: the table, its statement (the same text for every row of a
    // table) and its values. A refusal raises; the row leaves nothing.
    virtual void Grava(const QString& tabela, const QString& comando, const std::vector<fb::Value>& valores) = 0;
    // The newest row of an import other than codigoImportacao with that
    // fabrication number (as the file holds it: the store holds it with "?"
    // for what its code page lacks) and counter.
    virtual Anterior Busca(Procura qual, const QString& numFab, const fb::Value& numero, qint64 codigoImportacao) = 0;
    // The rows of imports other than codigoImportacao (0: of any import)
    // equal to the values (ValoresLinha's) in every column but the key, the
    // batch and the link: how many (iguais) and the newest of them.
    virtual Anterior Igual(const TabelaEcf& t, const std::vector<fb::Value>& valores, qint64 codigoImportacao) = 0;
    // The newest import holding a row equal to v2 in t2 while some import
    // holds one equal to v1 in t1 (codigo and importacao: its CODIGOIMP).
    virtual Anterior ComAmbos(const TabelaEcf& t1, const std::vector<fb::Value>& v1, const TabelaEcf& t2,
                              const std::vector<fb::Value>& v2) = 0;
    // Deletes every row of one import, its A100_CADIMPORTA row included.
    // The details whose link named no row before the first deletion are
    // noted: they are not the deletions' doing.
    virtual void ApagaImportacao(qint64 codigoImportacao) = 0;
    // After an import replaced a deleted one: every detail whose link names
    // a row that no longer exists is linked to the row of the same ECF and
    // counter now stored. Returns how many were linked again, and in
    // `semPai` the files of the imports whose details still name no row
    // though they named one before the deletions.
    virtual int ReligaDetalhes(QStringList& semPai) = 0;
};

enum class SituacaoEcf { Importado, Recusado, Interrompido, Erro };
// Why a file was refused.
enum class RecusaEcf { Nenhuma, NaoEMemoria, OutroContribuinte, JaImportado };

struct ResultadoEcf {
    SituacaoEcf situacao = SituacaoEcf::Erro;
    RecusaEcf recusa = RecusaEcf::Nenhuma;
    QString arquivo;
    QString motivo;  // why refused, cut or failed
    // The file's E02 (trimmed).
    QString nome, cnpj, inscEstad;
    qint64 codigoImportacao = 0;
    int linhas = 0;                   // lines read
    QMap<QString, int> linhasPorTabela;  // rows stored
    QMap<QString, int> duplicadas;       // lines skipped as already imported (details included)
    int semTipo = 0;                  // lines of no record type
    int falhas = 0;                   // lines that could not be stored
    int semPai = 0;                   // details stored with link 0
    int contadorDiverge = 0;          // details whose CCF is not their coupon's
    // The import of the same file this one replaced (0: none).
    qint64 substituida = 0;
    // Details of other imports linked again to this file's rows.
    int religados = 0;
    // One entry per skipped, failed or unlinked line, in file order; a
    // failed line's command follows it on the next entries.
    QStringList ocorrencias;
    int linhaFalha = 0;  // the line a failure ending the file stopped at
    // The texts of the rows stored that the store holds with "?": line (or
    // the file's name), column and characters.
    Rotinasgerais::TrocasCaracteres trocas;
    // "arquivo importado" only when every line that could be stored was;
    // a file with lines not stored says how many.
    QString TextoSituacao() const;
    // The file's log: file, taxpayer, outcome, lines, rows per table,
    // skipped lines, each occurrence, the characters stored as "?".
    QStringList Log() const;
};

struct ParametrosEcf {
    QString cnpj;  // the audited taxpayer
    QString arquivo;  // the name the A100 row keeps
    // Read between lines; a cancel leaves the result interrupted.
    const std::atomic<bool>* interrompe = nullptr;
    // After every line: lines read.
    std::function<void(int)> progresso;
    // Before each line (from 1), for tests that act at that moment.
    std::function<void(int)> aoLerLinha;
    // An earlier import of the same file (ImportacaoDoMesmoArquivo) is
    // deleted and replaced; without it the file is refused.
    bool substitui = false;
};

// The first E02 line of the device's contents, or empty; the device is left
// at its start.
QString PrimeiraLinhaE02(QIODevice& arquivo);

// Why the device's contents are no ECF memory dump ("" when they are one):
// a dump's first line that is not blank is a record E01 to E21, and it holds
// an E02. The device is left at its start.
QString NaoEMemoriaFiscal(QIODevice& arquivo);

// The earlier import of the same file: the device's first record is stored
// (the same ECF, since the fabrication number is one of its columns) and so
// is every line of it that can be stored, each at least as many times as the
// device holds it; a line no import can store (one cut short at the end of a
// dump, a value its rule refuses) is passed over. The import is the newest
// that stored the last line that can be stored. A dump that ends inside what
// is stored is the same file. codigo 0 when none. The device is left at its
// start.
Anterior ImportacaoDoMesmoArquivo(QIODevice& arquivo, SinkEcf& sink);
// The rule of ImportacaoDoMesmoArquivo in the words of the refusal and of
// the replacement question, between parentheses.
QString RegraJaImportado();

// Reads the device's lines into the sink. The taxpayer check refuses the
// file before any row; a cancel returns interrupted; a failure of the A100
// row or of the device is raised (the result so far in `r`). The caller
// keeps or undoes the file's rows by the outcome.
void LeArquivoEcf(QIODevice& arquivo, const ParametrosEcf& p, SinkEcf& sink, ResultadoEcf& r);

}  // namespace ecf
