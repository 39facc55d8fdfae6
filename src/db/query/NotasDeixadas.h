#pragma once

// The entry notes a computation over the entry items leaves out, each with
// the items it would have counted and the reason it did not (and, in the
// same form, the output notes the apportionment's output lines leave out).
//
// A computation that dates the entries by the note's confirmed entry date
// describes itself by what it reads (its FROM lines and the conditions it
// keeps whatever the date) and by the condition under which it counts an
// item; the notes left out are the items of the same rows for which that
// very condition is not true, grouped by note, so the figure and the list
// always add up to the items of the notes they were taken from. A note
// belongs to a period by its emission date, without one by its entry date
// (a note with neither date, and items without a note, belong to every
// period). The notes of other periods
// that the figure counts (emitted before the period and entered in it) are
// named beside them, so that the figure plus the notes left out less those
// counted from outside is the period's own notes.

#include "fb/Value.h"
#include "records/TInfFiltro.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <utility>
#include <vector>

struct NotaDeixada {
    QString codigoNota;  // the items' CODIGONOTA (the note's CODIGO)
    // remetente: the note's counterpart (an output note's recipient);
    // entrada: its entry date (an output note's exit date).
    QString numero, chave, remetente, cnpj, uf;
    QDate emissao, entrada;
    int itens = 0;
    fb::Decimal quantidade{0, -6};
    fb::Decimal valor{0, -2};
    QString motivo;
    // The payment of the note the line stands for, in a list of payments.
    QString pagamento;
};

struct NotasDeixadas {
    // What left them out, as the summary names it ("deste levantamento").
    QString calculo;
    // The period as the reasons name it ("período", "exercício").
    QString nomePeriodo = QStringLiteral("período");
    // The kind of the notes ("entrada", "saída"), the caption of their
    // counterpart and of their second date.
    QString especie = QStringLiteral("entrada");
    QString rotuloParte = QStringLiteral("Remetente");
    QString rotuloData = QStringLiteral("Entrada");
    // The caption of the amount each note would have added ("Valor").
    QString rotuloValor = QStringLiteral("Valor");
    // Whether the units the notes hold mean anything to the computation.
    bool comQuantidade = true;
    // The lines are payments of notes, each with its note, not notes.
    bool dePagamentos = false;
    std::vector<NotaDeixada> notas;
    fb::Decimal quantidade{0, -6};
    fb::Decimal valor{0, -2};

    // The notes of other periods the figure counts, with their totals.
    std::vector<NotaDeixada> deFora;
    fb::Decimal quantidadeDeFora{0, -6};
    fb::Decimal valorDeFora{0, -2};

    int Quantidade() const { return int(notas.size()); }
    // No note left out (some may still be counted from outside).
    bool Vazia() const { return notas.empty(); }
    // Nothing to list: none left out and none counted from outside.
    bool SemNotas() const { return notas.empty() && deFora.empty(); }
    // Each reason with its number of notes, in the order first met.
    std::vector<std::pair<QString, int>> Motivos() const;
    std::vector<std::pair<QString, int>> MotivosDeFora() const;
    void Acrescenta(NotaDeixada n);
    void AcrescentaDeFora(NotaDeixada n);
};

namespace fb {
class Query;
}

namespace consulta::deixadas {

// What a computation reads and counts, for its left-out notes.
struct Calculo {
    QStringList de;       // FROM and joins of its item rows
    QStringList onde;     // conditions it keeps whatever the date, each a whole condition
    QString contada;      // the condition under which an item counts
    QString nota = QStringLiteral("A.CODIGONOTA");
    QString emissao = QStringLiteral("C.DATAEMISSAO");
    // The date the computation gives the row's entry (the note's confirmed
    // entry date as a rule).
    QString entrada = QStringLiteral("C.DATAENT_CONFIRM");
    // Whether that date is the emission plus the route's hours, not the
    // confirmed entry date.
    bool chegadaEstimada = false;
    QString quantidade;   // an item's quantity and amount, as the computation sums them
    QString valor;
    // How many items a note's rows stand for (the rows themselves as a rule).
    QString itens = QStringLiteral("COUNT(*)");
    // The period it covers, named in the reasons ("período", "exercício");
    // without one every row of the item rows belongs to it.
    std::optional<std::pair<QDate, QDate>> periodo;
    QString nomePeriodo = QStringLiteral("período");
};

// What the reason of a note is read from.
struct Leitura {
    bool temNota = true, temRemetente = true;
    QString uf, municipio;
    QDate emissao, entrada;
    bool temCodDista = true, temTempoPercurso = true;
    bool temRota = true;  // a route of itinerary 1 from the sender's state to the destination
    // The entry is dated by the emission plus the route's hours (entrada
    // holds that date), not by the confirmed entry date.
    bool chegadaEstimada = false;
};

// The reason a note of the period is left out. destino names the state the
// routes run into as the reason says it ("o estado sede (QZ)").
QString Motivo(const Leitura& l, const std::optional<std::pair<QDate, QDate>>& periodo, const QString& nomePeriodo,
               const QString& destino);
// Why a note the figure counts lies outside the period: its emission before
// or after it, or none (its entry date then outside the period too).
QString MotivoDeFora(const QDate& emissao, const std::pair<QDate, QDate>& periodo, const QString& nomePeriodo);

// The state the routes of the notes run into, as the reasons name it ("o
// estado sede (QZ)"), and its abbreviation.
QString NomeDestinoRotas();
QString UfDestinoRotas();

// A left-out note as a reading of left-out notes gives it: CODIGONOTA,
// CHAVE_NFE, NOME, CNPJ, END_UF, DATAEMISSAO, ITENS, QUANTIDADE and VALOR
// (those two read as zero when null), its number from the column numero and
// its second date from the column entrada; no reason yet.
NotaDeixada LeNotaDeixada(fb::Query& q, const char* numero, const char* entrada);

}  // namespace consulta::deixadas

class Tdmarquivos;

// The left-out notes of a computation, read on a pair of the module's pool
// (a failure reported in the module's form for the operation).
NotasDeixadas LeNotasDeixadas(Tdmarquivos& dm, const char* operacao, const consulta::deixadas::Calculo& c);

// The entry notes a stock view of the period leaves out: the items of the
// same sources, values and register conditions whose note is not confirmed
// in the window the view counts entries in. codigo is the view's product
// (Movimento, Ficha; empty: every product) or sub-subgroup (LinhasSubSub, as
// Tdmarquivos::AudEstqTotSubSubGrupos_Det takes it); TipoEstInicial is the
// survey by item's (its window starts at the opening inventory's date).
enum class VistaEstoque { Itens, Curtos, SubSubGrupos, LinhasSubSub, Movimento, Ficha };
NotasDeixadas NotasForaEstoque(Tdmarquivos& dm, VistaEstoque vista, const QString& DataIni, const QString& DataFim,
                               int TipoEstInicial = 1, const QString& codigo = QString());

// The entry notes of the establishment that no month of the exercise's
// assessment credits: their items the month totals would count (CFOP below
// 4 or empty), confirmed outside the months from the exercise's start to
// its end or not at all; each note's amount its admitted credit.
NotasDeixadas NotasForaApuracaoIcms(Tdmarquivos& dm, const QString& estab);
// The same for the apportionment's totals of a year, or of a month of it
// (and of one CFOP when given), as Tdmarquivos::AudApuracaoIcmsEstabAno,
// AudApuracaoIcmsEstabAnoMes and AudApuracaoIcmsRegs read them: the entry
// items of the establishment (every one when empty) not confirmed in that
// year or month, emitted in it.
NotasDeixadas NotasForaApuracaoIcmsNivel(Tdmarquivos& dm, const QString& estab, const QString& ano, const QString& mes,
                                         const QString& cfop = QString());

// The output notes of the establishment emitted in a month of a year whose
// items the month's output totals by CFOP (Tdmarquivos::AudApuracaoIcmsSaidas)
// do not show, their CFOP no output's (first digit 5 to 9) or empty: each
// note with those items' ICMS, which the balance of the apportionment
// (AUD_APU_ICMS and the balance brought into the next months) debits all the
// same.
NotasDeixadas NotasSaidaForaApuracaoIcms(Tdmarquivos& dm, const QString& estab, const QString& ano, const QString& mes);
// The same for the twelve months of the year in one reading, by month (1 to
// 12, each month's list as the month's own reading gives it).
std::map<int, NotasDeixadas> NotasSaidaForaApuracaoIcmsAno(Tdmarquivos& dm, const QString& estab, const QString& ano);

// The entry notes the indication grid of the same arguments leaves out:
// items of other states of the type and filter whose note has no confirmed
// entry date in the year (and month) asked, or whose sender has no state.
NotasDeixadas NotasForaIndicaAntec(Tdmarquivos& dm, int tipo, const QString& ano, const QString& mes,
                                   const TInfFiltro& filtro);

// The entry notes the cash book of model 1 or 2 leaves out of a year, of a
// month of it or of a day (dd/mm/yyyy): model 1 takes the notes marked for
// cash at their confirmed entry date, model 2 every note at its emission
// plus its route's hours; each note's amount its total. Model 3 reads the
// notes' payments, not the notes: it is refused.
NotasDeixadas NotasForaCaixa(Tdmarquivos& dm, int modelo, const QString& ano, const QString& mes = QString(),
                             const QString& dia = QString());

// The payments of entry notes marked for cash that the cash book of model 3
// cannot date (their note has no confirmed entry date, or there is no note),
// of a year, of a month of it or of a day (dd/mm/yyyy): a payment belongs to
// the period its note was emitted in, to every period without a note or an
// emission date. Each line the payment, its note, its value and the reason.
// After them the cash forms of paid installments whose payment has no date
// or is not stored, each under the form's code, belonging to a period by
// the emission of the installment's note in the same way.
NotasDeixadas PagamentosForaCaixaM3(Tdmarquivos& dm, const QString& ano, const QString& mes = QString(),
                                    const QString& dia = QString());
