#pragma once

// The transfer of imported NF-e entry notes into the audit's entry tables:
// each listed note that is an entry of the current establishment becomes an
// AUD_ENT000_NOTAS row with its AUD_ENT001_ITENS rows, its counterpart is
// registered in AUD_04_EMIT_DESTIN when new, and every supplier product met
// for the first time gets a product, a default taxation row and a link.
//
// Rules the run keeps:
// - one note is one unit of work: its counterpart, products, taxation rows,
//   links, header and items are committed together or not at all; a note
//   that fails is rolled back whole, named with its reason in the summary,
//   and stays in the list of notes to transfer; the run goes on;
// - a note whose access key an audit entry note already has is skipped and
//   counted, and so is a note addressed to another establishment;
// - a note the establishment issued itself as an entry (TPNF "0") is its own:
//   its counterpart is the note's recipient, whose CNPJ or CPF keys the
//   register row, the note's REMETENTE and the supplier links, and its items
//   keep their CFOP;
// - a counterpart with neither CNPJ nor CPF is a party abroad (the supplier
//   of an import the establishment enters with its own note): it is
//   registered once as a foreign party (editors/ParteExterior.h), whose key
//   stands for it as a CNPJ would;
// - a counterpart counts as registered when a register row has its CNPJ or
//   CPF as key or as CNPJ, so an emitter known by its CPF is found again;
// - a note of more than 999 items, or with an item number above 999, is
//   refused with its reason before anything of it is written: the audit's
//   item number (NUMORDEMITEM) holds three digits;
// - the parties are read through the NF-e store's connection: the run opens
//   the store when it finds it closed (as the workbench leaves it after an
//   import) and closes it again at its end;
// - the items of a list longer than one group of notes are read ahead, the
//   next group on a connection of the run's own while the notes before it
//   are written, and only as committed; a group that fails there, or that
//   it has not begun when the run needs it, is read on the audit's
//   connection, where its failure fails the note;
// - the run can be interrupted between notes; what was transferred stays;
// - notes are committed in groups (every 300 notes or 5 seconds, and at the
//   end of the run, also an interrupted one), so a run cut short by the
//   system loses only whole notes, which stay listed;
// - the list is read a batch of notes at a time (NotasPorLote), each batch
//   once the one before is done, so the run holds one batch of the list
//   whatever the list's length; the list's own dataset is not made to fetch
//   and keep its rows.

#include "db/query/Tdmarquivos.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "fb/Value.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CadastroExterior;
class Tdmarquivos;
class TInfEmitDest2;
namespace fb {
class BoundCommand;
class Query;
}

// The columns of one row of the list of imported notes to transfer that the
// run reads.
struct NotaXmlListada {
    QString ID, DEST_CNPJ, CODIGONFE, TPNF, DEMI, ENDEREMIT_UF, NATOP, MOD, SERIE, NNF;
    QString TOT_VBC, TOT_VICMS, TOT_VBCST, TOT_VST, TOT_VPROD, TOT_VFRETE, TOT_VSEG, TOT_VNF, TOT_VIPI;
    QString CODIMPORTACAO, EMIT_CNPJ;
};

// The value the run binds to a number column for a text of the list: the
// number TrataNumeroFirebird's literal for it stands for, exact (NULL for
// its "NULL"); plain amounts take a shorter road to the same value.
fb::Value NumeroDaTransferencia(const QString& texto);

// Whether the CODIGONFE of the notes of the list from `inicio` (up to
// `quantas`, fewer at the list's end) are plain digits that give every
// number from the smallest, de, to the largest, ate: the items of those
// notes are then the items of the notes of that range.
bool FaixaDeCodigos(const std::vector<NotaXmlListada>& notas, size_t inicio, int quantas, qint64& de, qint64& ate);

// Every row of the list from its first to its last, in list order; the
// dataset is left on its first row.
std::vector<NotaXmlListada> LeNotasListadas(fb::Query& lista);

// The rows of the list read a batch at a time, from its first to its last,
// in list order. A list that still has rows to fetch is read by a
// forward-only copy of its statement (on the list's transaction), so its
// dataset keeps only the rows it had; one whose rows are all fetched is
// walked itself and left on its first row.
class LeitorNotasListadas {
public:
    explicit LeitorNotasListadas(fb::Query& lista);
    ~LeitorNotasListadas();
    LeitorNotasListadas(const LeitorNotasListadas&) = delete;
    LeitorNotasListadas& operator=(const LeitorNotasListadas&) = delete;

    // The next rows of the list, up to quantas (at least one), in place of
    // what lote held; false, with lote empty, when none is left.
    bool Proximas(int quantas, std::vector<NotaXmlListada>& lote);

    // The rows of the list, counted without fetching them into its dataset.
    static int Conta(fb::Query& lista);

private:
    fb::Query* lista_ = nullptr;
    std::unique_ptr<fb::Query> copia_;
    fb::Query* atual_ = nullptr;  // the dataset read: the copy or the list
    bool primeira_ = true;
};

// What a run did.
struct ResumoTransfXml {
    int notas = 0;           // notes written
    int itens = 0;           // items written
    int jaTransferidas = 0;  // skipped: an audit entry note has their key
    int outrosEstab = 0;     // skipped: addressed to another establishment
    int emitentes = 0;       // counterparts registered
    int produtos = 0;        // products created (each with its taxation row)
    int vinculos = 0;        // supplier links created
    int itensSemTrib = 0;    // items whose product has no taxation row valid on the emission date
    int itensSemCfop = 0;    // items whose supplier CFOP has no conversion pair
    int processadas = 0;     // rows of the list looked at
    bool interrompida = false;
    // The notes of the establishment left out of the list for their
    // situation (not authorised), by SITUACAO.
    QMap<QString, int> naoAutorizadas;
    // CODIGONFE and reason of every note that failed.
    QList<QPair<QString, QString>> falhas;

    // The summary page's lines.
    QStringList Linhas() const;
};

class TransfereXmlNotaEnt {
public:
    TransfereXmlNotaEnt(Tdmarquivos& consultas, Tdmxmlfb2& armazem);
    ~TransfereXmlNotaEnt();
    TransfereXmlNotaEnt(const TransfereXmlNotaEnt&) = delete;
    TransfereXmlNotaEnt& operator=(const TransfereXmlNotaEnt&) = delete;

    // The current establishment's code and CNPJ, the exercise start date
    // (dd/mm/yyyy, empty for none) and the rate of new taxation rows; the
    // constructor takes them from the current service and the audit
    // parameters.
    QString CodigoEstab;
    QString CnpjEstab;
    QString DataInicio;
    fb::Decimal Aliquota;

    // Called after each row with its ordinal (from 1) and the counts so far.
    std::function<void(int ordinal, const ResumoTransfXml&)> Progresso;
    // Asked before each note: true stops the run there.
    std::function<bool()> Interrompe;

    // Notes and seconds after which the notes written are committed.
    int NotasPorConfirmacao = 300;
    int SegundosPorConfirmacao = 5;
    // Notes of the list held at a time.
    int NotasPorLote = 2000;

    // Transfers the notes in order; every note written is committed when it
    // returns.
    ResumoTransfXml Executa(const std::vector<NotaXmlListada>& notas);
    // The same for the rows of the list, read a batch at a time.
    ResumoTransfXml Executa(fb::Query& lista);

    // The steps that follow a run: distances of the emitters' places, the
    // notes' distance codes, their confirmed entry dates, and the product
    // taxation dependency marked as satisfied. etapa, when given, is told the
    // text of each step as it starts.
    static void PosEtapas(Tdmarquivos& consultas, const std::function<void(const QString&)>& etapa = {});
    // The completion of every entry item of the audit: its note's confirmed
    // entry date, the admitted credit where none is set, and the base date of
    // anticipation where none is set.
    static void CompletaItens(Tdmarquivos& consultas);

private:
    // The run over the batches proximo gives (false: no batch left), each
    // in place of the one before in lote_.
    ResumoTransfXml ExecutaLotes(const std::function<bool(std::vector<NotaXmlListada>&)>& proximo);
    // The batch being transferred; the reading thread reads its items.
    std::vector<NotaXmlListada> lote_;
    enum class Destino { Transferir, JaTransferida, OutroEstab };
    Destino Classifica(const NotaXmlListada& n);
    // One note in one unit of work; the counts of r change only when it is
    // committed.
    void TransfereNota(const NotaXmlListada& n, ResumoTransfXml& r);
    bool EmissaoPropria(const NotaXmlListada& n) const;
    // One INSERT of a table with its values bound; the statement of each
    // table is prepared once per run, with the columns of its first row.
    using Valores = std::initializer_list<std::pair<const char*, fb::Value>>;
    void Insere(const QString& tabela, Valores valores);
    // The same for a table keyed by its generator GEN_<table>: the row gets
    // the next key of the table's block, a block of `bloco` new keys drawn
    // when the last one is spent; gives the key.
    int InsereComChave(const QString& tabela, qint64 bloco, Valores valores);
    void Insercao(const QString& tabela, Valores valores, std::optional<qint64> chave);
    // The table's next key; a spent block is followed by one of `quantas`
    // keys from its generator.
    qint64 ProximaChave(const QString& tabela, qint64 quantas);
    struct BlocoChaves {
        qint64 proxima = 1, ultima = 0;  // the keys drawn and not yet handed out
        std::unique_ptr<fb::BoundCommand> reserva;
    };
    std::map<QString, BlocoChaves> blocos_;
    // A table's INSERT: the statement, the characters each text parameter
    // holds (0 for a parameter of another type), and for the row being
    // written the values the row's own were made into (its key, a text cut
    // or read as a number) and where each value to bind is, kept between
    // rows.
    struct ComandoInsercao {
        std::unique_ptr<fb::BoundCommand> comando;
        std::vector<int> larguras;
        std::vector<fb::Value> feitos;
        std::vector<const fb::Value*> ponteiros;
    };
    std::map<QString, ComandoInsercao> insercoes_;
    // The item's taxation code for a product and an emission date.
    int CodigoTributacao(const QString& produto, const QString& emissao, bool& criadoNaExecucao);
    // The taxation rows a product had in the audit when the run first asked
    // for one of its dates, read at once (a product the run did not make is
    // met on item after item, each on a date of its own): the code in force
    // on a date is then found among them, as the audit's reading of one
    // date finds it.
    struct VigenciaTrib {
        QDate inicio, fim;  // fim null: open
        int codigo = 0;
    };
    const std::vector<VigenciaTrib>& TributacoesDoProduto(const QString& produto);
    QHash<QString, std::vector<VigenciaTrib>> tribDoProduto_;
    std::unique_ptr<fb::Query> tribProduto_;

    Tdmarquivos& dm_;
    Tdmxmlfb2& xml_;
    // The store's connection, through which the parties are read: opened at
    // the first note that needs it when the store was closed, and closed
    // again when the run ends; a store that did not open fails every note
    // that needs it with the same reason, tried once.
    std::unique_ptr<Tdmarquivos::ArmazemXmlAberto> armazemAberto_;
    QString armazemFalhou_;
    void AbreArmazem();
    // The parties of the notes, read on the store's connection through
    // statements prepared once per run, let go before the store closes.
    std::unique_ptr<Tdmxmlfb2::LeitorPartes> partes_;
    // Whether a register row has the party's CNPJ or CPF, through a
    // statement prepared once per run.
    bool EmitenteCadastrado(const QString& chave);
    std::unique_ptr<fb::Query> cadastrado_;
    // The register's parties abroad, on the audit's connection.
    std::unique_ptr<CadastroExterior> exterior_;

    // What the run learnt from notes already committed: parties registered,
    // links (party|supplier code -> product), the taxation row of each
    // product it made, and the codes found for older products and dates.
    // A note adds to them only once it is committed.
    QHash<QString, bool> registrados_;
    // The distance row of each sender's place, by the sender's key, as the
    // committed notes found it (none: the place gets no row).
    QHash<QString, std::optional<Tdmarquivos::RotaDoLocal>> rotas_;
    QHash<QString, QString> vinculos_;
    QHash<QString, int> tribNovos_;
    QHash<QString, int> tribAchados_;
    // Notes are looked at ahead, a group of the next notes of the list at a
    // time: which of their access keys an audit entry note already has, and
    // their items (each item the values of its columns, as read), through
    // statements prepared once per run.
    static constexpr int kNotasPorLeituraChaves = 50;
    static constexpr int kNotasPorLeituraItens = 10;
    void LeChavesAdiante();
    void LeItensAdiante();
    // Takes the items of the group from this position when the reading
    // connection read them whole; false otherwise.
    bool TomaAdiante();
    // Asks the reading connection for the group after the items read.
    void PedeSeguinte();
    class LeituraAdiante;
    std::unique_ptr<LeituraAdiante> adiante_;
    void PreparaItens();
    void ComecaLeituraAdiante();
    // The product linked to the supplier's code in the audit, empty when none.
    QString VinculoCadastrado(const QString& parte, const QString& cprod);
    const std::vector<NotaXmlListada>* notas_ = nullptr;  // the batch
    size_t posicao_ = 0;     // the note being looked at, in the batch
    size_t chavesAte_ = 0;   // keys read for the notes before this position
    size_t itensAte_ = 0;    // items read for the notes before this position
    // Access keys that audit entry notes carry: found ahead, or written by
    // this run since the batch began (the keys of the notes written before
    // it are found ahead, as the audit's).
    QSet<QString> chavesNaAuditoria_;
    QHash<QString, std::vector<std::vector<fb::Value>>> itensLidos_;  // by CODIGONFE, in the order the store gives them
    std::vector<char> colunasPresentes_;  // by position in an item: whether the store has the column
    std::unique_ptr<fb::Query> jaTransferidas_;
    std::unique_ptr<fb::Query> itensNotas_;
    std::unique_ptr<fb::Query> itensFaixa_;  // the items of a range of codes
    std::unique_ptr<fb::Query> vinculo_;
    // The links each supplier had in the audit when the run first asked for
    // one of its codes, read at once: supplier code (trailing blanks aside,
    // as the engine compares texts) -> product.
    QHash<qlonglong, QHash<QString, QString>> vinculosDoFornecedor_;
    QString cnpjEstab14_, cnpjEstab15_;  // CnpjEstab filled with zeros to 14 and 15 digits
    QString estabLido_;  // CodigoEstab as last read, and its number
    fb::Value estabNumero_;
    QString parteDosVinculos_;  // the last party asked for, and its key as a number
    qlonglong cnpjDosVinculos_ = 0;
};
