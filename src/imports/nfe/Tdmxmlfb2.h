#pragma once

// The data module of the NF-e XML store: its one connection and transaction,
// the command and key procedure through which the reader writes, a query
// outside the pool, and a pool of sixty generic query and data-source pairs
// that the query methods and the windows borrow.
//
// The store lives in the file of the audit being worked on. Every opening
// takes folder, file, server and login from VarDbImpXML2 and hands them to
// the store's schema builder, which adds the tables the file lacks; the
// adaptation then brings older stores to the current layout and refreshes
// the views. Every command on the store is followed by a retaining commit;
// the transaction ends when the store is closed.
//
// Failures: the opening reports any failure in a message box ("erro rotina
// Tdmxmlfb2::AbreBancoDeDados: " + message), keeps the message in
// MensagemFalha and leaves the store closed. Failures that carry SQL lines
// are shown with the numbered lines in the XML error window (ExibeErroLista,
// which tests replace with a recorder) and raised as consulta::ErroConsulta.

#include "common/ModuloConsulta.h"
#include "common/QueryPool.h"
#include "imports/nfe/ArquivoNotaXml.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/DataSource.h"
#include "ui/FileDialog.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ui {
class DBGrid;
}
class TInfCmdSqlProcView2;
class TInfEmitDest2;
class ContextoImportacaoXml;
struct ResultadoImportacaoXml;
class SinkArmazemXml;

class Tdmxmlfb2 : public consulta::ModuloConsulta {
public:
    static constexpr int NumeroPares = 60;

    Tdmxmlfb2();
    ~Tdmxmlfb2() override;

    fb::Database db;
    fb::Transaction& tr;
    // A query outside the pool, for callers that run their own statements.
    fb::Query& qr() { return *qr_; }

    // ------------------------------------------------------------ connection
    // Opens the store when it is closed: refuses while VarDbImpXML2 is not
    // ready, opens the file through the schema builder (which adds missing
    // tables) and adapts it. An open store is only reported, never adapted
    // again. True when the store is open afterwards; any failure is shown,
    // kept in MensagemFalha, and leaves the store closed.
    bool AbreBancoDeDados();
    // AbreBancoDeDados when the store is closed; nothing when it is open.
    bool AbreBancoSeFechado();
    // Brings an older store to the current layout (columns, widths, indexes,
    // the note-code generator), then refreshes the three views.
    void AdaptaBancoDeDados();
    // Retaining commit when the transaction is running.
    void ConfirmaTransacao();
    // Commits what is pending, ends the transaction and closes the
    // connection; nothing on a closed store.
    void FechaBancoDeDados();
    bool BancoConectado() const { return db.Connected(); }

    QString NomeArquivoBanco() const;
    QString PathCompletoBanco() const;
    QString UsuarioBanco() const;

    // The names of the store file's own tables (no views, no system tables),
    // in name order.
    void ObtemNomesTabelas(QStringList& lista);
    // Runs one statement on ibsql and commits it retaining; failures pass to
    // the caller unchanged, uncommitted.
    void EnviaComandoTexto(const QString& sql);
    // Runs the list's lines as one statement; on failure shows
    // "ERRO ROTINA Tdmxmlfb2::EnviaComandoDb( TStringList* ): \n" + message
    // with the numbered lines and raises that text.
    void EnviaComandoDb(const QStringList& lista);

    // ------------------------------------------------------------------ pool
    // Gives back the dataset the grid shows and detaches the grid.
    void LiberaGrade(ui::DBGrid* grade) { consulta::QueryPool::LiberaGrade(grade); }
    void FechaDataSet(fb::Query* dataset) { consulta::QueryPool::FechaQueryGenerico(dataset); }

    // ---------------------------------------------------------- small queries
    // Every import batch.
    ui::DataSource* CsImportacoes();
    // The notes of one batch (every note for an empty code) from
    // VIEW_TABNOTAS, by CODIGONFE or by the order given.
    ui::DataSource* CsNotasDaImportacao(const QString& codigoImportacao, const QString& ordem);
    // The items of one note, in the order given.
    ui::DataSource* AbreTabelaDaNotaOrdenada(const QString& codigoNfe, const QString& ordem);
    // Folder and name of a note's file joined; empty when the note has no
    // file row.
    QString PathArqXmlPeloCodigo(const QString& codigoNfe);
    // The months in which a CNPJ or CPF occurs in the notes, with the number
    // of notes of each.
    ui::DataSource* CsSelContribPer(const QString& cnpjCpf);
    // The ICMS totals row of one note.
    ui::DataSource* CsItensDaNotaVazia(const QString& codigoNfe, const QString& ordem);
    // Whether the store holds the view.
    bool ExisteViewNoBanco(const QString& nome);


    // ============================================================ queries
    // Each takes a free pair (none free: "NENHUM COMPONENTE DE CONSULTA
    // GENERICO DESOCUPADO(2)", unwrapped unless said otherwise), builds its
    // statement, adds "ORDER BY " and the order (a list of column names) or
    // its own default order, opens it and returns the data source; the
    // caller gives the pair back. A failure gives the pair back and raises
    // the method's prefix followed by the message, after the XML error window
    // with the numbered lines where the method shows it. Keys, years and
    // months enter as whole numbers, texts as literals.

    // --------------------------------------------- note lists and totals
    // Exits and entries of a company (CNPJ) in a year of emission; an empty
    // year or CNPJ leaves its part out. A recipient (exits) or emitter
    // (entries) without CNPJ counts as another party; the CNPJ is padded
    // with zeros to 14. The entry list shows its statement ("COMANDO SQL ")
    // before it opens.
    ui::DataSource* CsNotasSaidas(const QString& cnpj, const QString& ano, const QString& ordem);
    ui::DataSource* CsNotasEntradas(const QString& cnpj, const QString& ano, const QString& ordem);
    // Every note of VIEW_TABNOTAS; the short column list.
    ui::DataSource* CsNotasTodas(const QString& ordem);
    ui::DataSource* CsNotasTodas2(const QString& ordem);
    // Count and ICMS totals per year and month of emission (SQL text saved).
    ui::DataSource* CsTotaisMensaisNotas(const QString& ordem);
    // The notes emitted in one month; empty year and month: the notes
    // without emission date (SQL text saved).
    ui::DataSource* CsNotasDoMes(const QString& ano, const QString& mes, const QString& ordem);
    // Every note, or the note of one code (CODIGONFE).
    ui::DataSource* CsNotasDaSeqNota(const QString& ignorado, const QString& seqNota, const QString& ordem);
    // The name the import window calls it by.
    ui::DataSource* CsProdsDaSeqNota(const QString& ignorado, const QString& seqNota, const QString& ordem) {
        return CsNotasDaSeqNota(ignorado, seqNota, ordem);
    }
    ui::DataSource* AbreCabNota(const QString& codigoNfe);
    ui::DataSource* AbreTotaisNota(const QString& codigoNfe);
    // Purchases against sales of a company (CNPJ), from the notes' TOT_VNF
    // with the entry and exit conditions of the lists above:
    // ANO, MES, TOT_ENTRADAS, TOT_SAIDAS, SALDO (exits less entries).
    ui::DataSource* CsComparativoComprasVendas(const QString& cnpj);
    // ANO, MES, TOTAL_ENTRADAS, TOTAL_SAIDAS of one year.
    ui::DataSource* CsComprasVendasMes(const QString& cnpj, const QString& ano);
    // ANO, MES, TOTAL of the entries (purchases) or exits (sales) of a year.
    ui::DataSource* CsComprasMes(const QString& cnpj, const QString& ano);
    ui::DataSource* CsVendasMes(const QString& cnpj, const QString& ano);

    // ------------------------------------------------- items and products
    // Items of notes of type 1 with note and emitter; optional emitter CNPJ
    // and emission dates (dd/mm/yyyy).
    ui::DataSource* AbreXmlItensEntPeriodo(const QString& cnpj, const QString& dataInicial, const QString& ordem,
                                           const QString& dataFinal);
    ui::DataSource* AbreItemNfe(const QString& codigoNfe, const QString& codigoItem, const QString& nItem);
    // The item row of the note viewer: by the item's key (CODIGO) when it is
    // given, since an item's number may be empty; by its number otherwise.
    ui::DataSource* CsItensDaNota(const QString& codigoNfe, const QString& codigoItem, const QString& nItem);
    ui::DataSource* CsProdsTodos(const QString& ordem);
    // The ICMS rows with their item (joined by the item's key).
    ui::DataSource* CsProdsIcmsTodos(const QString& ordem);
    // The import declarations with their item, note and file.
    ui::DataSource* XmlCsProdDi(const QString& ordem);
    ui::DataSource* XmlCsProds(const QString& xProd, const QString& ordem);
    ui::DataSource* XmlCsProdsAgrup(const QString& ignorado);
    // Per note: CODIMPORTACAO, SEQNOTA, ID, NNF, DEMI, EMIT_XNOME, QTE_ITENS.
    ui::DataSource* CsTotalItensPorNota(const QString& ignorado1, const QString& ignorado2);
    // One row per supplier code (CPROD) of one emitter (CNPJ or CPF): XPROD,
    // UCOM, NCM and the number of items.
    ui::DataSource* CsProdsDoEmitente(const QString& cnpjCpf, const QString& ordem);

    // ------------------------------------- parties, periods and emitters
    // Every CNPJ and CPF of the notes: cnpj_cpf, nome, emit, dest (null for
    // none).
    ui::DataSource* AbreEmpXmlAgrupadas();
    // The name the import window and the company picker call it by.
    ui::DataSource* CsCnpjCpfEmitDest() { return AbreEmpXmlAgrupadas(); }
    ui::DataSource* CsPeriodosXmlCnpj_Cpf(const QString& cnpjCpf, const QString& ignorado);
    // The note's X010_EMIT (X014_DEST) row as a record; the empty record when
    // the note has none.
    TInfEmitDest2 XmlObtemDadosEmitente(const QString& codigoNfe);
    TInfEmitDest2 XmlObtemDadosEmitenteNfEntrada(const QString& codigoNfe);
    TInfEmitDest2 XmlObtemDadosDestinatario(const QString& codigoNfe);
    // The same records for a run over many notes: each table read through one
    // statement prepared at its first note on the store's connection, which
    // must stay open while the reader lives.
    class LeitorPartes {
    public:
        explicit LeitorPartes(Tdmxmlfb2& armazem) : armazem_(armazem) {}
        ~LeitorPartes();
        LeitorPartes(const LeitorPartes&) = delete;
        LeitorPartes& operator=(const LeitorPartes&) = delete;
        TInfEmitDest2 Emitente(const QString& codigoNfe);
        TInfEmitDest2 Destinatario(const QString& codigoNfe);

    private:
        TInfEmitDest2 Le(std::unique_ptr<fb::Query>& q, const char* tabela, const QString& codigoNfe,
                         const QString& prefixo);
        Tdmxmlfb2& armazem_;
        std::unique_ptr<fb::Query> emitente_, destinatario_;
    };
    // The CODIGONFE of the note of that emitter and number; 0 when none.
    int LocalizaNotaEntXmlPeloNumero(const QString& cnpj, const QString& numero);
    ui::DataSource* CsNota(const QString& seqNota);
    ui::DataSource* CsNotasIssqn(const QString& ignorado, const QString& seqNota);
    ui::DataSource* CsNotasXmlCnpj_Cpf(const QString& cnpjCpf, const QString& ordem);
    // The instalments (X321_DUPLICATAS) with their note, of the notes whose
    // emitter (or recipient) has that CNPJ or CPF, due from one date to
    // another (dd/mm/yyyy, both included), by due date.
    ui::DataSource* CsDuplicatasCnpjCpf(const QString& cnpjCpf, bool comoEmitente, const QString& dataInicial,
                                        const QString& dataFinal);
    QString NomeArqXmlPelaSeqNota(const QString& seqNota);

    // ------------------------------------------ files, keys and duplicates
    ui::DataSource* AbreRegistroPeloCodigo(const QString& codigoImportacao);
    ui::DataSource* CsNomesArqImportados(const QString& codigoImportacao, const QString& ordem);
    ui::DataSource* AbreX000_ARQXML(const QString& codigoNfe);
    ui::DataSource* CsDadosOutrosPelaChave(const QString& chave);
    // The file of the key's file row, found again where the store wrote "?"
    // for characters of its folder or name (LocalizaArquivoNotaXml); both
    // empty when the key has no row.
    ArquivoNotaXml ArquivoXmlPelaChave(const QString& chave);
    // ArquivoXmlPelaChave's file, or the row's folder and name joined when
    // it is not found; empty when none.
    QString NomeArqXmlPelaChave(const QString& chave);
    QString ChaveArqXmlPeloCodigo(const QString& codigoNfe);
    ui::DataSource* CsIdePelaChave(const QString& chave);
    // Asks "exibir o arquivo <name>?" and opens an existing file through the
    // program's opener (Rotinasgerais::AbreArquivo); a missing one is
    // reported. Doubled separators become one native separator.
    void ExibeArquivoXml(const QString& arquivo);
    void ExibeArquivoXmlPelaChave(const QString& chave);
    void ExibeArquivoXmlDaNota(const QString& codigoNfe);
    ui::DataSource* XmlImportadosChaveDuplicada();
    ui::DataSource* XmlImportadosPeloNomeArq(const QString& nomeArq);
    ui::DataSource* XML_CsXmlEmDuplicado(const QString& ignorado);
    ui::DataSource* CsNotasComIdDuplicado(const QString& chave, const QString& ordem);

    // ------------------------------------------- tables and maintenance
    // Every row of a store table (of one note when the key is given).
    ui::DataSource* AbreTabelaXml(const QString& tabela, const QString& codigoNfe);
    ui::DataSource* AbreConsulta(const QString& tabela, const QString& ordem);
    // The store's 70 table names in creation order; their number.
    int ListaTabelasXml(QStringList& lista);
    // Every table to a text file named like it in the folder (created when
    // missing); one message at the end.
    void ExportaTxtTabelasXmls(const QString& pasta);
    int MaxCodigoNfeXml();
    int ProximoCodigo(const QString& tabela);
    // Deletes one import batch in one transaction; refused while a note of
    // it has been transferred into the audit's entry or output notes.
    void EsvaziaTabelasXmlImp(const QString& codigoImportacao);

    // The one save chooser the import window's exports share: each export
    // sets what it needs; the rest stays from the previous one.
    ui::FileDialog SaveDialog1{ui::FileDialog::Mode::Save};

    // ---------------------------------------------------------------- reports
    // The XML error window (message above, numbered lines below).
    std::function<void(const QString& mensagem, const QStringList& linhas)> ExibeErroLista;
    // The message of the last opening that failed; empty after a good one.
    QString MensagemFalha;
    // What the last opening found stored more than once where the store
    // wants one row per value (by table: "value: n vezes" lines); those
    // columns are not declared unique until the repeats are gone.
    QMap<QString, QStringList> Repetidos;

    // The reader's state for the import into this store; its rows go into
    // the store on this module's connection and transaction.
    ContextoImportacaoXml& Importacao();

    // ---------------------------------------------------------------- import
    // The batch and the files of an NF-e import into this store, through
    // Importacao() (see ContextoImportacaoXml).
    bool InicializaImportaXmlNfe(const QString& diretorio, const QString& descricao);
    ResultadoImportacaoXml ImportaArquivoXml();
    // The highest note code, product code and DI code stored (0 for none).
    int MaxCodigoNfeImportado();
    int MaxCodigoProd();
    int MaxCodigoProdDi();
    // Sets the key generator of X111_PROD or X112_PROD_DI to n.
    void AcertaGeneratorProd(int n);
    void AcertaGeneratorProdDi(int n);
    // The file rows without access key (folder, name, ID) from the pool.
    ui::DataSource* AbreXmlImpComIdNulo();

    // Working lists of the reader's INSERT texts.
    QStringList Lista1, Lista2, ListaNaoPrevistos;
    // name=value of the attributes of the node being read.
    QStringList ListaAtributos;

private:
    // How a query method reports a failure: the raised prefix, whether the
    // XML error window shows it (with its own prefix when one is given),
    // whether a pool shortage is wrapped too, the SQL text file saved after
    // the open, and whether the statement follows the message.
    struct Forma {
        QString prefixo;
        bool janela = false;
        QString prefixoJanela;
        bool poolProtegido = false;
        QString arquivo;
        bool comSql = false;
        bool protegido = true;
    };
    static Forma Sem() { Forma f; f.protegido = false; return f; }
    static Forma Com(const QString& prefixo, bool janela) { Forma f; f.prefixo = prefixo; f.janela = janela; return f; }
    using MontaXml = std::function<void(QStringList&)>;
    // The query-method frame: a free pair filled by monta, ordered, opened.
    ui::DataSource* ConsultaXml(const Forma& f, const MontaXml& monta, const QString& ordem = QString(),
                                const QString& ordemPadrao = QString());
    // The same, then le reads the first row and the pair is given back.
    void LeituraXml(const Forma& f, const MontaXml& monta, const std::function<void(fb::Query&)>& le);
    [[noreturn]] void FalhaXml(const Forma& f, const std::exception& e, const QStringList& linhas, bool comJanela);
    // The months of a CNPJ or CPF with their number of notes.
    static void LinhasPeriodos(QStringList& linhas, const QString& cnpjCpf);
    TInfEmitDest2 ParteDaNota(const char* tabela, const QString& codigoNfe, const QString& prefixo);
    // A free pair; raises "NENHUM COMPONENTE DE CONSULTA GENERICO
    // DESOCUPADO(<digito>)" when all are busy.
    ui::DataSource* Par(int digito);
    // A free pair filled by the lines and opened; on failure the pair is
    // given back and the failure passes on.
    ui::DataSource* Abre(int digito, const QStringList& linhas);
    // Refreshes one view: rebuilds its text, and creates it when missing or
    // replaces it when its recorded version is older.
    void AtualizaView(TInfCmdSqlProcView2& view, void (*monta)(), bool porPool);
    QString VersaoGravada(const QString& parametro);
    void GravaVersao(const QString& parametro, const QString& nome, const QString& versao);

    std::unique_ptr<fb::Query> qr_;
    std::unique_ptr<SinkArmazemXml> sink_;
    std::unique_ptr<ContextoImportacaoXml> importacao_;
};

// "GEN_X001_IDE": the generator of the note codes (CODIGONFE).
QString NomeGeradorNotas();
// The audit's note tables and columns that hold note codes of the store.
const std::vector<std::pair<QString, QString>>& NotasDaAuditoriaComCodigoXml();

// The program's one instance (created at start-up).
extern Tdmxmlfb2* dmxmlfb2;
// The instance, created on first use when start-up made none.
Tdmxmlfb2& Dmxmlfb2();
