#pragma once

// The transfer of imported NF-e output notes into the audit's output tables:
// for every listed note its counterpart in the emitter and recipient
// register, its header in AUD_SAI000_NOTAS and its items in AUD_SAI001_ITENS,
// each item with its product and a taxation row in force at the note's date.
//
// Rules the run keeps:
// - one note is one unit of work: its counterpart, header, products,
//   taxation rows and items are written together or not at all (a savepoint
//   per note), so a note that fails leaves nothing behind and is listed
//   again; the notes written are committed in groups (every 300 notes or 5
//   seconds, and at the end of the run however it ends), so a run cut short
//   by the system loses only whole notes, which stay listed;
// - a failing note does not stop the run: the others go on, and the result
//   counts both and keeps each failure's text with the step that failed;
// - the counterpart is the recipient of a note the establishment issued
//   (TPNF "1") and the issuer of a note it received (TPNF "0"); it is found
//   by its key (CNPJ, or CPF when there is none), so one party gets one row;
// - an NFC-e whose recipient has neither CNPJ nor CPF (a consumer sale) has
//   the final consumer as counterpart: one register row, created once;
// - any other recipient with neither CNPJ nor CPF is a party abroad (the
//   buyer of an export): one foreign register row per name and country
//   (editors/ParteExterior.h);
// - a note of more than 999 items is refused with its reason: the audit's
//   item number holds three digits;
// - a product is found by description and unit (no unit meets no unit);
// - a note's ICMS is written as the NF-e gives it: the header's bases,
//   values and products' value from its totals (ICMSTot), each item's base,
//   rate and value of the ICMS and base and value of the retained ICMS from
//   its ICMS group (none: empty); the editor changes them afterwards;
// - the run can be interrupted between notes: the notes written stay, those
//   not reached stay listed;
// - a default taxation row never overlaps the product's own rows: it starts
//   after the last row that ended before the note's date (01/01/2000 when
//   there is none, or the note's date when that is earlier) and ends the day
//   before the next row starts (open when none follows);
// - the store's items of the next range of notes are read on a connection
//   of the run's own while the notes of the range before are written; a
//   range that reading did not give whole is read on the run's connection,
//   so the rows written are the same either way;
// - every value reaches the database as a bound parameter.

#include "fb/Value.h"
#include "imports/nfe/RegistrosArmazemXml.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class Tdmarquivos;
namespace fb {
class Query;
}

// What a run did.
struct ResultadoTransfXmlSai {
    int transferidas = 0;
    int falhas = 0;
    // Stopped by Interrompe after processadas notes of the list.
    bool interrompida = false;
    int processadas = 0;
    // One text per failed note: "ERRO ROTINA TFrEditaNotaSai::Button2Click, FASE "
    // + the step + "\n " + the failure's own text.
    QStringList erros;
};

// A text of the product register (in the register's Windows-1252 bytes) as
// the register compares it, folded: each character to the first of the
// characters its collation holds equal to it (a letter of either case and
// its accented forms to the plain capital, ª and º to A and O, ¹ ¼ ½ to 1
// and so on), the blanks at its end dropped. Texts the register holds equal
// fold alike; under its Brazilian collation two that fold alike are equal
// there too.
QByteArray DobraTextoDoCadastro(const QByteArray& win1252);

class TransfereXmlNotaSai {
public:
    // A party of an imported note read from the store: the recipient when
    // destinatario is true, else the issuer.
    using LeParte = std::function<TInfEmitDest2(const QString& codigoNfe, bool destinatario)>;

    // Works on the audit query module's connection and transaction, where the
    // NF-e store's tables live too; the parties come from leParte when given,
    // else their keys from the list and, for a party the register does not
    // hold yet, its row from the store's party tables read on that
    // connection.
    explicit TransfereXmlNotaSai(Tdmarquivos& dm, LeParte leParte = {});
    ~TransfereXmlNotaSai();
    TransfereXmlNotaSai(const TransfereXmlNotaSai&) = delete;
    TransfereXmlNotaSai& operator=(const TransfereXmlNotaSai&) = delete;

    // Transfers every row of notas (the list of imported notes not yet
    // transferred: CODIGONFE, CODIMPORTACAO, TPNF, DEMI, MOD, NNF, TOT_VNF,
    // NATOP, ID, the totals TOT_VBC, TOT_VICMS, TOT_VBCST, TOT_VST and
    // TOT_VPROD, and of the issuer and the recipient their CODIGONFE, CNPJ
    // and CPF: EMIT_CODIGONFE, EMIT_CNPJ, ..., DEST_CPF) from the first to the
    // last, for the establishment whose code is given; the list is read once,
    // before the first note is written, and a list without one of these
    // columns is refused before anything is written. progresso, when given,
    // hears the ordinal of each note (from 1) before it is written. The rate
    // of new taxation rows is aliquota.
    ResultadoTransfXmlSai Executa(fb::Query& notas, const QString& codigoEstab, fb::Decimal aliquota,
                                  const std::function<void(int)>& progresso = {});

    // Notes and seconds after which the notes written are committed.
    int NotasPorConfirmacao = 300;
    int SegundosPorConfirmacao = 5;

    // Asked before each note: true stops the run there, the notes written
    // committed.
    std::function<bool()> Interrompe;

    // The step of the note in hand, as the failure text names it.
    const QString& Fase() const { return fase_; }

    // A listed note's columns the run uses.
    struct NotaListada;

private:
    struct Comandos;
    // Reads the list once: every note's key, and the ranges of note keys
    // whose parties and items are read together. A list that keeps its rows
    // (a grid's) is left to hold them: each note's columns are taken from it
    // as the note is written. Of a forward-only list, every note's columns
    // the run uses are kept.
    void LeLista(fb::Query& notas);
    // The listed note at posicao.
    NotaListada NotaNaLista(size_t posicao) const;
    // Starts reading ahead, on a connection of its own, the ranges after the
    // first (when the list has more than one).
    void LeAdiante();
    // The note at posicao of the list.
    void TransfereNota(const NotaListada& nota, size_t posicao, const QString& codigoEstab, fb::Decimal aliquota);
    // The register key of the note's counterpart, registered when new; the
    // final consumer when consumidor and the recipient has neither CNPJ nor
    // CPF.
    qint64 Contraparte(const NotaListada& nota, bool destinatario, bool consumidor);
    TInfEmitDest2 Parte(const NotaListada& nota, bool destinatario);
    // The product's taxation row in force at the date; a new default row
    // (with the item's NCM) when there is none. Returns its key.
    qint64 TributacaoDoProduto(qint64 produto, const QDate& data, const QString& ncm, fb::Decimal aliquota);
    // Inserts the product's default taxation row (no base reduction, the
    // given rate, no MVA, category or subgroup, the item's NCM) and returns
    // its key.
    qint64 CadastraProdutoTributo(qint64 produto, const QDate& inicio, const QDate& fim, const QString& ncm, fb::Decimal aliquota);

    Tdmarquivos& dm_;
    LeParte leParte_;
    std::unique_ptr<Comandos> c_;
    std::vector<NotaListada> lista_;
    // Of a list that keeps its rows: the list, the buffer row of each listed
    // note and the columns read.
    fb::Query* listaComLinhas_ = nullptr;
    std::vector<int> linhasDaLista_;
    std::vector<int> colunasDaLista_;
    size_t notasListadas_ = 0;
    QString fase_;
};
