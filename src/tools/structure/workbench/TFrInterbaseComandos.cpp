// The workbench's SQL command page: the text built from the table and
// field lists, run as a query, saved and read back; and the foreign key
// added between two tables.

#include "common/CadastroPagina.h"
#include "common/ProtegeJanela.h"
#include "common/QueryPool.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "fb/ReadOnly.h"
#include "text/Cp1252.h"
#include "tools/structure/metadata/RotinasChaves.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "tools/structure/shell/ControlesPranchelo.h"

#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QMultiHash>
#include <QRegularExpression>
#include <QSet>
#include <QVBoxLayout>

namespace pranchelo {

namespace {

const QString& TextoSoConsulta() {
    static const QString t = QStringLiteral("Esta página só consulta o banco de dados: nenhum comando dela o altera.");
    return t;
}

// The symbols of an SQL text, in order, outside its comments: its words
// (upper-cased), its quoted names (as written, without the quotes), its
// string literals, plain ('it''s') and delimited (q'{...}'), and its
// punctuation, one character each.
struct Simbolo {
    enum class Tipo { Palavra, NomeCitado, Literal, Sinal };
    Tipo tipo;
    QString texto;
};

bool LetraDeNome(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

QList<Simbolo> SeparaSimbolosSql(const QString& s) {
    QList<Simbolo> r;
    QString palavra;
    const auto fecha = [&] {
        if (!palavra.isEmpty()) r.append({Simbolo::Tipo::Palavra, palavra.toUpper()});
        palavra.clear();
    };
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        const QChar prox = i + 1 < n ? s[i + 1] : QChar();
        if (c == QLatin1Char('-') && prox == QLatin1Char('-')) {
            fecha();
            const qsizetype fim = s.indexOf(QLatin1Char('\n'), i);
            i = fim < 0 ? n : fim;
        } else if (c == QLatin1Char('/') && prox == QLatin1Char('*')) {
            fecha();
            const qsizetype fim = s.indexOf(QStringLiteral("*/"), i + 2);
            i = fim < 0 ? n : fim + 2;
        } else if ((c == QLatin1Char('q') || c == QLatin1Char('Q')) && palavra.isEmpty() && prox == QLatin1Char('\'') &&
                   i + 2 < n) {
            const QChar abre = s[i + 2];
            const QChar fechaCom = abre == QLatin1Char('(')   ? QLatin1Char(')')
                                   : abre == QLatin1Char('{') ? QLatin1Char('}')
                                   : abre == QLatin1Char('[') ? QLatin1Char(']')
                                   : abre == QLatin1Char('<') ? QLatin1Char('>')
                                                              : abre;
            const qsizetype fim = s.indexOf(QString(fechaCom) + QLatin1Char('\''), i + 3);
            r.append({Simbolo::Tipo::Literal, s.mid(i + 3, (fim < 0 ? n : fim) - (i + 3))});
            i = fim < 0 ? n : fim + 2;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            fecha();
            QString conteudo;
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                if (s[j] != c) {
                    conteudo += s[j];
                } else if (j + 1 < n && s[j + 1] == c) {
                    conteudo += c;
                    ++j;
                } else {
                    break;
                }
            }
            r.append({c == QLatin1Char('"') ? Simbolo::Tipo::NomeCitado : Simbolo::Tipo::Literal, conteudo});
            i = j + 1;
        } else if (LetraDeNome(c)) {
            palavra += c;
            ++i;
        } else {
            fecha();
            // Punctuation parts the words of a sequence ("NEXT, VALUE").
            if (!c.isSpace()) r.append({Simbolo::Tipo::Sinal, QString(c)});
            ++i;
        }
    }
    fecha();
    return r;
}

// The step on the way to a sequence of a routine that runs statements of
// its own: their text is made when it runs, and the catalogue records no
// dependency for it.
const QString& PorComandoProprio() {
    static const QString t = QStringLiteral("EXECUTE STATEMENT");
    return t;
}

// Whether a routine's source runs statements of its own (EXECUTE
// STATEMENT outside its comments and literals).
bool ExecutaComandoProprio(const QString& fonte) {
    const QList<Simbolo> t = SeparaSimbolosSql(fonte);
    for (qsizetype k = 0; k + 1 < t.size(); ++k)
        if (t[k].tipo == Simbolo::Tipo::Palavra && t[k].texto == QLatin1String("EXECUTE") &&
            t[k + 1].tipo == Simbolo::Tipo::Palavra && t[k + 1].texto == QLatin1String("STATEMENT"))
            return true;
    return false;
}

// The views, procedures, functions, packages and tables that move a
// sequence when a query reads or calls them, each with the next step on its
// way there (the sequence, another such object, or PorComandoProprio):
// those the catalogue says depend on a generator (type 14), directly,
// through a computed column (a view's column of an expression is one) or
// through other such objects; and the procedures, functions and package
// bodies whose source runs statements of its own, which may move one.
// Triggers, checks and expression indexes run only on writes, which the
// read-only transaction refuses, and do not count.
QHash<QString, QString> ObjetosQueMovemSequencia(fb::Database& db, fb::Transaction& tr) {
    struct Dependencia {
        QString dependente;
        int tipo;
        QString de;
        int tipoDe;
    };
    QList<Dependencia> deps;
    // A computed column's source: the relations whose own column it is (a
    // table's, a view's expression). A view that takes such a column from
    // what it reads is reached through that, as its dependencies give it.
    QMultiHash<QString, QString> relacoesDoCampo;
    fb::Query q(db, &tr);
    q.ParamCheck = false;
    q.setSql(QStringLiteral("SELECT TRIM(RDB$DEPENDENT_NAME), RDB$DEPENDENT_TYPE, TRIM(RDB$DEPENDED_ON_NAME), "
                            "RDB$DEPENDED_ON_TYPE FROM RDB$DEPENDENCIES"));
    q.Open();
    for (; !q.Eof(); q.Next())
        deps.append({q.Fields(0).AsString(), q.Fields(1).AsInteger(), q.Fields(2).AsString(), q.Fields(3).AsInteger()});
    q.Close();
    q.setSql(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_SOURCE), TRIM(RF.RDB$RELATION_NAME) FROM RDB$RELATION_FIELDS RF "
                            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                            "WHERE F.RDB$COMPUTED_BLR IS NOT NULL AND RF.RDB$BASE_FIELD IS NULL"));
    q.Open();
    for (; !q.Eof(); q.Next()) relacoesDoCampo.insert(q.Fields(0).AsString(), q.Fields(1).AsString());
    q.Close();

    constexpr int kGerador = 14, kCampoCalculado = 3;
    static const QSet<int> tiposLidos = {0, 1, kCampoCalculado, 5, 15, 18, 19};
    QHash<QString, QString> marcados;
    QStringList pendentes;
    const auto marca = [&](const QString& nome, const QString& passo) {
        if (!marcados.contains(nome)) {
            marcados.insert(nome, passo);
            pendentes << nome;
        }
    };
    for (const Dependencia& d : std::as_const(deps))
        if (d.tipoDe == kGerador && tiposLidos.contains(d.tipo)) marca(d.dependente, d.de);
    // A packaged routine is called by its package's name, and its source is
    // the package body's.
    static const char* const fontes[] = {
        "SELECT TRIM(RDB$PROCEDURE_NAME), RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES "
        "WHERE RDB$PACKAGE_NAME IS NULL AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0",
        "SELECT TRIM(RDB$FUNCTION_NAME), RDB$FUNCTION_SOURCE FROM RDB$FUNCTIONS "
        "WHERE RDB$PACKAGE_NAME IS NULL AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0",
        "SELECT TRIM(RDB$PACKAGE_NAME), RDB$PACKAGE_BODY_SOURCE FROM RDB$PACKAGES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0",
    };
    for (const char* sql : fontes) {
        q.setSql(QString::fromLatin1(sql));
        q.Open();
        for (; !q.Eof(); q.Next())
            if (ExecutaComandoProprio(q.Fields(1).AsString())) marca(q.Fields(0).AsString(), PorComandoProprio());
        q.Close();
    }
    while (!pendentes.isEmpty()) {
        const QString nome = pendentes.takeLast();
        // The relation goes straight to its computed column's step: the
        // column's source is a name no one reads.
        for (const QString& relacao : relacoesDoCampo.values(nome)) marca(relacao, marcados.value(nome));
        for (const Dependencia& d : std::as_const(deps))
            if (d.tipoDe != kGerador && d.de == nome && tiposLidos.contains(d.tipo)) marca(d.dependente, nome);
    }
    return marcados;
}

// Why a text that reads such an object is refused: the object, and its
// way to the sequence, step by step.
QString CaminhoAteSequencia(const QString& objeto, const QHash<QString, QString>& objetos) {
    QStringList passos{objeto};
    for (QString atual = objeto; objetos.contains(atual) && passos.size() <= objetos.size();) {
        atual = objetos.value(atual);
        passos << atual;
    }
    return objeto +
           (passos.last() == PorComandoProprio() ? QStringLiteral(" pode mover uma sequência: ")
                                                 : QStringLiteral(" move uma sequência: ")) +
           passos.join(QStringLiteral(" → ")) + QLatin1Char('.');
}

// Whether the text moves or changes a sequence: GEN_ID, NEXT VALUE FOR, a
// statement on a generator or sequence (SET GENERATOR, CREATE, ALTER,
// RECREATE or DROP SEQUENCE), or the name of an object that moves one when
// read (objetos, as the catalogue gives them: a word matches in capitals, a
// quoted name as written). A sequence ignores the transaction's read-only
// mode, so such a text never reaches the engine. Comments, quoted names and
// string literals do not count, except the literal of a text that runs
// statements of its own (EXECUTE STATEMENT), which is SQL; a text run so
// that is not one plain literal (put together, or in a variable) could be
// anything, and counts too. The object read, when that is the reason, goes
// into objeto.
bool MexeEmSequencia(const QString& sql, const QHash<QString, QString>& objetos, QString* objeto = nullptr) {
    const QList<Simbolo> t = SeparaSimbolosSql(sql);
    // The words, each quoted name as one that matches none, the punctuation.
    QStringList p;
    QList<qsizetype> posicao;  // of each word in t
    for (qsizetype k = 0; k < t.size(); ++k) {
        const Simbolo& s = t[k];
        if ((s.tipo == Simbolo::Tipo::Palavra || s.tipo == Simbolo::Tipo::NomeCitado) && objetos.contains(s.texto)) {
            if (objeto) *objeto = s.texto;
            return true;
        }
        if (s.tipo == Simbolo::Tipo::Literal) continue;
        p << (s.tipo == Simbolo::Tipo::NomeCitado ? QStringLiteral("\"") : s.texto);
        posicao << k;
    }
    const auto sinal = [&t](qsizetype k, const char* c) {
        return k < t.size() && t[k].tipo == Simbolo::Tipo::Sinal && t[k].texto == QLatin1String(c);
    };
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QString anterior = i > 0 ? p[i - 1] : QString();
        if (p[i] == QLatin1String("GEN_ID")) return true;
        if (p[i] == QLatin1String("NEXT") && i + 2 < p.size() && p[i + 1] == QLatin1String("VALUE") &&
            p[i + 2] == QLatin1String("FOR"))
            return true;
        if ((p[i] == QLatin1String("GENERATOR") || p[i] == QLatin1String("SEQUENCE")) &&
            QStringList({QStringLiteral("SET"), QStringLiteral("CREATE"), QStringLiteral("ALTER"), QStringLiteral("RECREATE"),
                         QStringLiteral("DROP")})
                .contains(anterior))
            return true;
        if (p[i] == QLatin1String("STATEMENT") && anterior == QLatin1String("EXECUTE")) {
            // EXECUTE STATEMENT 'text' or ('text'), and nothing joined to it.
            qsizetype k = posicao[i] + 1;
            while (sinal(k, "(")) ++k;
            if (k >= t.size() || t[k].tipo != Simbolo::Tipo::Literal) return true;
            const QString texto = t[k].texto;
            ++k;
            while (sinal(k, ")")) ++k;
            if (sinal(k, "|")) return true;
            if (MexeEmSequencia(texto, objetos, objeto)) return true;
        }
    }
    return false;
}

// Whether the engine refused a write of a read-only transaction
// (isc_read_only_trans), itself or under the failure of a statement it ran
// (a DROP in an EXECUTE STATEMENT is first "unsuccessful metadata update").
bool EscritaRecusada(const std::exception& e) {
    const auto* erro = dynamic_cast<const fb::Error*>(&e);
    return erro && (erro->gdsCode() == 335544361 ||
                    erro->message().contains(QLatin1String("attempted update during read-only transaction")));
}

const QString& FiltroSql() {
    static const QString f =
        QStringLiteral("Arquivos Sql (*.sql);;Arquivos Txt (*.txt);;Todos os Arquivos (*.*)");
    return f;
}


QLineEdit* Caixa(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    return e;
}

QWidget* Pagina(ui::PageControl* pc, const char* nome, const QString& legenda) {
    auto* p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    pc->addPage(p, legenda);
    return p;
}

// A box showing a file only in part gives the file's lines while it holds
// what it showed; one edited since holds no statement to save or run.
QStringList LinhasDoMemo(const QPlainTextEdit* m) { return Rotinasfirebird::LinhasDoQuadro(m); }

// The lines of a text file in the Windows code page, whatever ends them.
}  // namespace

void TFrInterbase::montaPaginaComandos() {
    auto* v = new QVBoxLayout(TabComandosSql);
    PageControlTab6 = new ui::PageControl(TabComandosSql);
    PageControlTab6->setObjectName(QStringLiteral("PageControlTab6"));
    v->addWidget(PageControlTab6);
    TabComandoSql = Pagina(PageControlTab6, "TabComandoSql", QStringLiteral("COMANDO SQL"));
    TabResultado = Pagina(PageControlTab6, "TabResultado", QStringLiteral("RESULTADO"));
    TabCriaChaves = Pagina(PageControlTab6, "TabCriaChaves", QStringLiteral("CRIA CHAVES"));

    // ---- "COMANDO SQL"
    {
        auto* l = new QVBoxLayout(TabComandoSql);
        auto* barra = new QHBoxLayout;
        Button1 = Botao(TabComandoSql, "Button1", QStringLiteral("&Limpar"));
        BitBtn2 = Botao(TabComandoSql, "BitBtn2", QStringLiteral("&Salvar"));
        BitBtn3 = Botao(TabComandoSql, "BitBtn3", QStringLiteral("&ler"));
        Executar = Botao(TabComandoSql, "Executar", QStringLiteral("Executar"));
        for (QPushButton* b : {Button1, BitBtn2, BitBtn3, Executar}) barra->addWidget(b);
        barra->addStretch();
        l->addLayout(barra);
        auto* corpo = new QHBoxLayout;
        auto* painel = new QWidget(TabComandoSql);
        painel->setObjectName(QStringLiteral("PanelTabelasSql"));
        auto* lp = new QVBoxLayout(painel);
        auto* dica = new QLabel(QStringLiteral("Clique com o botão direito para ver menu de contexto"), painel);
        dica->setWordWrap(true);
        ListBox21 = new QListWidget(painel);
        ListBox21->setObjectName(QStringLiteral("ListBox21"));
        ListBox21->setContextMenuPolicy(Qt::CustomContextMenu);
        dica->setBuddy(ListBox21);
        lp->addWidget(dica);
        lp->addWidget(ListBox21, 1);
        corpo->addWidget(painel);
        auto* campos = new QVBoxLayout;
        ListBox22 = new QListWidget(TabComandoSql);
        ListBox22->setObjectName(QStringLiteral("ListBox22"));
        auto* rotuloCampos = new QLabel(QStringLiteral("Campos"), TabComandoSql);
        rotuloCampos->setBuddy(ListBox22);
        campos->addWidget(rotuloCampos);
        campos->addWidget(ListBox22, 1);
        corpo->addLayout(campos);
        auto* comando = new QVBoxLayout;
        Memo1 = new QPlainTextEdit(TabComandoSql);
        Memo1->setObjectName(QStringLiteral("Memo1"));
        Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
        Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        auto* rotuloComando = new QLabel(QStringLiteral("Comando"), TabComandoSql);
        rotuloComando->setBuddy(Memo1);
        comando->addWidget(rotuloComando);
        comando->addWidget(Memo1, 1);
        corpo->addLayout(comando, 1);
        l->addLayout(corpo, 1);

        PopupMenu1 = new QMenu(ListBox21);
        PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
        QAction* from = PopupMenu1->addAction(QStringLiteral("FROM"));
        QAction* left = PopupMenu1->addAction(QStringLiteral("LEFT OUTER JOIN"));
        QAction* right = PopupMenu1->addAction(QStringLiteral("RIGHT OUTER JOIN"));
        connect(from, &QAction::triggered, this, [this] { IncluirFROM1Click(); });
        connect(left, &QAction::triggered, this, [this] { LEFTOUTERJOIN1Click(); });
        connect(right, &QAction::triggered, this, [this] { RIGHTOUTERJOIN1Click(); });
        connect(ListBox21, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& p) { PopupMenu1->popup(ListBox21->viewport()->mapToGlobal(p)); });
        connect(ListBox21, &QListWidget::itemClicked, this, [this] { janela::Protege([this] { ListBox21Click(); }); });
        connect(ListBox21, &QListWidget::itemDoubleClicked, this, [this] { ListBox21DblClick(); });
        connect(ListBox22, &QListWidget::itemDoubleClicked, this,
                [this] { janela::Protege([this] { ListBox22DblClick(); }); });
        connect(Executar, &QPushButton::clicked, this, [this] { janela::Protege([this] { ExecutarClick(); }); });
        connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
        connect(BitBtn2, &QPushButton::clicked, this, [this] { janela::Protege([this] { BitBtn2Click(); }); });
        connect(BitBtn3, &QPushButton::clicked, this, [this] { janela::Protege([this] { BitBtn3Click(); }); });
    }

    // ---- "RESULTADO"
    {
        auto* l = new QVBoxLayout(TabResultado);
        Button50 = Botao(TabResultado, "Button50", QStringLiteral("Exporta Planilha"));
        DBGrid2 = new ui::DBGrid(TabResultado);
        DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
        DBGrid2->setDataSource(&dsqr2);
        auto* rotulo = new QLabel(QStringLiteral("Linhas do comando"), TabResultado);
        rotulo->setBuddy(DBGrid2);
        l->addWidget(Button50, 0, Qt::AlignLeft);
        l->addWidget(rotulo);
        l->addWidget(DBGrid2, 1);
        connect(Button50, &QPushButton::clicked, this, [this] { janela::Protege([this] { Button50Click(); }); });
    }

    // ---- "CRIA CHAVES"
    {
        auto* l = new QVBoxLayout(TabCriaChaves);
        auto* primaria = new QGroupBox(QStringLiteral(" Chave Primaria "), TabCriaChaves);
        auto* fp = new QFormLayout(primaria);
        Edit3 = Caixa(primaria, "Edit3");
        Edit4 = Caixa(primaria, "Edit4");
        Button10 = Botao(primaria, "Button10", QStringLiteral("Cria"));
        fp->addRow(QStringLiteral("Tabela:"), Edit3);
        fp->addRow(QStringLiteral("Lista de Campos (separados por vírgula)"), Edit4);
        fp->addRow(Button10);
        l->addWidget(primaria);

        auto* estrangeira = new QGroupBox(QStringLiteral(" Cria chave extrangeira "), TabCriaChaves);
        auto* le = new QVBoxLayout(estrangeira);
        auto* restricao = new QGroupBox(QStringLiteral("Tabela com restrição "), estrangeira);
        auto* fr = new QFormLayout(restricao);
        Edit5 = Caixa(restricao, "Edit5");
        Edit13 = Caixa(restricao, "Edit13");
        Edit25 = Caixa(restricao, "Edit25");
        fr->addRow(QStringLiteral("Nome tabela:"), Edit5);
        fr->addRow(QStringLiteral("Lista de Campos (separados por vírgula)"), Edit13);
        fr->addRow(QStringLiteral("Nome Indice:"), Edit25);
        auto* referida = new QGroupBox(QStringLiteral("Tabela extrangeira "), estrangeira);
        auto* fe = new QFormLayout(referida);
        Edit14 = Caixa(referida, "Edit14");
        Edit15 = Caixa(referida, "Edit15");
        fe->addRow(QStringLiteral("Nome tabela:"), Edit14);
        fe->addRow(QStringLiteral("Lista de Campos (separados por vírgula)"), Edit15);
        Button11 = Botao(estrangeira, "Button11", QStringLiteral("Criar"));
        le->addWidget(restricao);
        le->addWidget(referida);
        le->addWidget(Button11, 0, Qt::AlignLeft);
        l->addWidget(estrangeira);
        l->addStretch();
        connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
        connect(Button11, &QPushButton::clicked, this, [this] { janela::Protege([this] { Button11Click(); }); });
        connect(Edit5, &QLineEdit::textChanged, this, [this] { Edit5Change(); });
    }
    PageControlTab6->setActivePage(TabComandoSql);
}

// ------------------------------------------------------------ building the text

// The lines added are names of the catalog (of 63 characters at most).
void TFrInterbase::acrescentaLinhaMemo1(const QString& linha) {
    Memo1->appendPlainText(linha);  // janela: nomes do catálogo do banco, de até 63 caracteres
}

void TFrInterbase::ListBox21Click() {
    QListWidgetItem* it = ListBox21->currentItem();
    if (!it || !db.Connected()) return;
    QStringList campos = fb::catalog::ColumnNames(db, it->text());
    campos.sort();
    ListBox22->clear();
    ListBox22->addItems(campos);  // janela: nomes do catálogo do banco, de até 63 caracteres
}

void TFrInterbase::ListBox21DblClick() {
    if (QListWidgetItem* it = ListBox21->currentItem()) acrescentaLinhaMemo1(it->text());
}

void TFrInterbase::IncluirFROM1Click() {
    if (QListWidgetItem* it = ListBox21->currentItem()) acrescentaLinhaMemo1(QStringLiteral("FROM ") + it->text());
}

void TFrInterbase::LEFTOUTERJOIN1Click() {
    if (QListWidgetItem* it = ListBox21->currentItem())
        acrescentaLinhaMemo1(QStringLiteral("LEFT OUTER JOIN ") + it->text());
}

void TFrInterbase::RIGHTOUTERJOIN1Click() {
    if (QListWidgetItem* it = ListBox21->currentItem())
        acrescentaLinhaMemo1(QStringLiteral("RIGHT OUTER JOIN ") + it->text());
}

void TFrInterbase::ListBox22DblClick() {
    QListWidgetItem* campo = ListBox22->currentItem();
    QListWidgetItem* tabela = ListBox21->currentItem();
    if (!campo || !tabela) return;
    const QString item = tabela->text() + QLatin1Char('.') + campo->text();
    bool repetido = false;
    for (const QString& linha : LinhasDoMemo(Memo1))
        if (linha.compare(item, Qt::CaseInsensitive) == 0) repetido = true;
    if (repetido &&
        !Rotinasgerais::Pergunta(QStringLiteral("Campo [") + item + QStringLiteral("] já foi incluído. Repete-o")))
        return;
    acrescentaLinhaMemo1(item);
}

// ------------------------------------------------------------ running, saving, reading

void TFrInterbase::ExecutarClick() {
    qr2.Close();
    qr2.SQL() = LinhasDoMemo(Memo1);
    if (!Rotinasgerais::Pergunta(std::as_const(qr2).SQL().join(QLatin1Char('\n')))) return;
    // Each run starts a read-only transaction of its own: the engine refuses
    // any write, and a refused statement leaves nothing behind. A sequence
    // would still move, so a text that moves one, itself or through an
    // object it reads, is refused here, and a statement that is not a query
    // is not run at all.
    if (trLeitura.InTransaction()) trLeitura.Rollback();
    try {
        const QHash<QString, QString> objetos = ObjetosQueMovemSequencia(db, trLeitura);
        QString objeto;
        if (MexeEmSequencia(qr2.sqlText(), objetos, &objeto)) {
            if (trLeitura.InTransaction()) trLeitura.Rollback();
            ui::dialogs().Message(objeto.isEmpty() ? TextoSoConsulta()
                                                   : TextoSoConsulta() + QLatin1Char('\n') +
                                                         CaminhoAteSequencia(objeto, objetos));
            return;
        }
        if (!fb::IsQuery(db, trLeitura, qr2.sqlText())) {
            if (trLeitura.InTransaction()) trLeitura.Rollback();
            ui::dialogs().Message(TextoSoConsulta());
            return;
        }
        qr2.Open();
        PageControlTab6->setActivePage(TabResultado);
    } catch (const std::exception& e) {
        qr2.Close();
        if (trLeitura.InTransaction()) trLeitura.Rollback();
        QString texto = QStringLiteral("Erro: ") + consulta::TextoDoErro(e);
        if (EscritaRecusada(e))
            texto += QLatin1Char('\n') + TextoSoConsulta();
        ui::dialogs().Message(texto);
    }
}

void TFrInterbase::Button1Click() {
    Memo1->clear();
    if (Rotinasgerais::Pergunta(QStringLiteral("fechar consulta"))) qr2.Close();
}

void TFrInterbase::BitBtn2Click() {
    const QStringList linhas = LinhasDoMemo(Memo1);
    const QString arquivo =
        ui::dialogs().SaveFile(QStringLiteral("Salvar"), QString(), QString(), FiltroSql(), QStringLiteral("sql"));
    if (arquivo.isEmpty()) return;
    Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
    registros::MarcaPreenchido(Memo1);
}

void TFrInterbase::BitBtn3Click() {
    const QString arquivo = ui::dialogs().OpenFile(QStringLiteral("Ler"), QString(), FiltroSql());
    if (arquivo.isEmpty()) return;
    // As every file of statements: one that may have been cut is refused.
    Rotinasfirebird::LeArquivoComandosNoQuadro(arquivo, Memo1);
}

// ------------------------------------------------------------ keys

void TFrInterbase::Button10Click() { ui::dialogs().Message(QStringLiteral("rotina em elaboração")); }

void TFrInterbase::Edit5Change() { Edit25->setText(QStringLiteral("FK_") + Edit5->text() + QStringLiteral("_1")); }

void TFrInterbase::Button11Click() {
    // Run and committed at once in a transaction of its own: the engine
    // checks the rows already there at the commit, so a violation is told
    // here, with its key value, and leaves no constraint behind.
    try {
        Rotinasfirebird::EmTransacaoPropria(db, [this](fb::Transaction& t) {
            fb::Query sq(db, &t);
            sq.ParamCheck = false;
            AdicionaChaveExtrangeira(sq, Edit5->text(), Edit13->text(), Edit25->text(), Edit14->text(),
                                     Edit15->text());
            sq.Close();
        });
    } catch (const ErroRotinas&) {
        throw;
    } catch (const std::exception& e) {
        throw ErroRotinas(QStringLiteral("erro modulo RotinasFirebird --> AdicionaChaveExtrangeira:\n") +
                          consulta::TextoDoErro(e));
    }
}

}  // namespace pranchelo
