#include "registers/CadastroPagina.h"

#include "app/Rotinasfirebird.h"
#include "app/Rotinasgerais.h"
#include "db/query/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Error.h"
#include "text/BrFormat.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace registros {

QString TextoFalha(const std::exception& e) {
    if (auto ec = dynamic_cast<const ErroCadastro*>(&e)) return ec->texto();
    return consulta::TextoDoErro(e);
}

void ExecutaTratando(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const std::exception& e) {
        ui::dialogs().Message(TextoFalha(e), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
    }
}

namespace {

const QStringList& RotulosAB() {
    static const QStringList r{QStringLiteral("INCLUSÃO"), QStringLiteral("ALTERACÃO"), QStringLiteral("EXCLUSÃO")};
    return r;
}

QPushButton* Botao(const QString& nome, const QString& rotulo, QWidget* pai) {
    auto* b = new QPushButton(rotulo, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

// The value a column's typed text gives: NULL for blank texts, otherwise
// the text in the form the column's kind asks for. A number must be a whole
// typed amount; anything else is refused naming the column's caption.
void AtribuiCampo(fb::TableField f, const QString& texto, const Coluna& coluna) {
    if (Rotinasgerais::Trim(texto).isEmpty()) {
        f.Clear();
        return;
    }
    switch (coluna.literal) {
    case Literal::Texto:
        f.setAsString(texto);
        break;
    case Literal::Numero: {
        QString campo = coluna.rotulo.trimmed();
        if (campo.endsWith(QLatin1Char(':'))) campo.chop(1);
        f.setAsDecimal(Rotinasgerais::ValidaValorDigitado(campo, texto));
        break;
    }
    case Literal::Data:
        f.setAsDate(text::StrToDate(Rotinasgerais::Trim(texto)));
        break;
    }
}

}  // namespace

CadastroPagina::CadastroPagina(const Definicao& definicao, QWidget* parent) : QWidget(parent), def_(definicao) {
    setObjectName(def_.nomePagina);
    BancoDeDados = [] { return dmarquivosapl ? dmarquivosapl->db() : nullptr; };
    Transacao = [] { return dmarquivosapl ? dmarquivosapl->tr() : nullptr; };
    ProximoCodigo = [](const QString& tabela) {
        if (!dmarquivosapl) throw ErroCadastro(QStringLiteral("módulo de consultas da aplicação inexistente"));
        return Rotinasfirebird::ProximoCodigo(dmarquivosapl->proc(), tabela);
    };
    monta();
}

CadastroPagina::~CadastroPagina() {
    if (Grade) Grade->setDataSource(nullptr);
}

void CadastroPagina::monta() {
    auto* raiz = new QVBoxLayout(this);

    auto* topo = new QWidget(this);
    auto* topoLayout = new QVBoxLayout(topo);
    Titulo = new QLabel(def_.titulo, topo);
    QFont f = Titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    Titulo->setFont(f);
    topoLayout->addWidget(Titulo);
    BarraBotoes = new QHBoxLayout;
    BotaoRetorna = Botao(def_.nomeRetorna, def_.rotuloRetorna, topo);
    BotaoAdiciona = Botao(def_.nomeAdiciona, QStringLiteral("&Adiciona"), topo);
    BotaoAltera = Botao(def_.nomeAltera, QStringLiteral("Altera"), topo);
    BotaoExclui = Botao(def_.nomeExclui, QStringLiteral("Exclui"), topo);
    BarraBotoes->addWidget(BotaoRetorna);
    BarraBotoes->addWidget(BotaoAdiciona);
    BarraBotoes->addWidget(BotaoAltera);
    BarraBotoes->addWidget(BotaoExclui);
    if (def_.forma == Forma::C && def_.comVer) {
        BotaoVer = Botao(def_.nomeVer, QStringLiteral("Ver"), topo);
        BarraBotoes->addWidget(BotaoVer);
    }
    BarraBotoes->addStretch();
    topoLayout->addLayout(BarraBotoes);
    raiz->addWidget(topo);

    Painel = new QGroupBox(def_.tituloPainel, this);
    Painel->setObjectName(def_.nomePainel);
    auto* painelLayout = new QVBoxLayout(Painel);
    RotuloOperacao = new QLabel(def_.forma == Forma::C ? QString() : QStringLiteral("operação"), Painel);
    QFont fo = RotuloOperacao->font();
    fo.setBold(true);
    fo.setPointSize(fo.pointSize() + 4);
    RotuloOperacao->setFont(fo);
    painelLayout->addWidget(RotuloOperacao);
    auto* campos = new QGridLayout;
    auto* rotuloChave = new QLabel(def_.rotuloChave, Painel);
    EditChave = new QLineEdit(Painel);
    EditChave->setObjectName(QStringLiteral("Edit") + def_.chave);
    EditChave->setReadOnly(true);
    EditChave->setEnabled(false);
    EditChave->setFocusPolicy(Qt::NoFocus);
    rotuloChave->setBuddy(EditChave);
    campos->addWidget(rotuloChave, 0, 0);
    campos->addWidget(EditChave, 0, 1);
    int linha = 1;
    for (const Coluna& c : def_.colunas) {
        auto* r = new QLabel(c.rotulo, Painel);
        auto* e = new QLineEdit(Painel);
        e->setObjectName(QStringLiteral("Edit") + c.nome);
        if (c.maximo > 0) e->setMaxLength(c.maximo);
        if (c.maiusculas)
            connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                if (t != t.toUpper()) {
                    const int pos = e->cursorPosition();
                    e->setText(t.toUpper());
                    e->setCursorPosition(pos);
                }
            });
        if (c.somenteLeitura) e->setEnabled(false);
        r->setBuddy(e);
        campos->addWidget(r, linha, 0);
        campos->addWidget(e, linha, 1);
        Edits << e;
        ++linha;
    }
    painelLayout->addLayout(campos);
    AreaExtra = new QVBoxLayout;
    painelLayout->addLayout(AreaExtra);
    auto* botoesPainel = new QHBoxLayout;
    BotaoOk = Botao(def_.nomeOk, def_.rotuloOk, Painel);
    BotaoOk->setDefault(true);
    BotaoDesiste = Botao(def_.nomeDesiste, def_.rotuloDesiste, Painel);
    botoesPainel->addWidget(BotaoOk);
    botoesPainel->addWidget(BotaoDesiste);
    botoesPainel->addStretch();
    painelLayout->addLayout(botoesPainel);
    Painel->setVisible(false);
    raiz->addWidget(Painel);

    Grade = new ui::DBGrid(this);
    Grade->setObjectName(def_.nomeGrade);
    raiz->addWidget(Grade, 1);
    Fonte = new ui::DataSource(this);

    connect(BotaoRetorna, &QPushButton::clicked, this, &CadastroPagina::retorna);
    connect(BotaoAdiciona, &QPushButton::clicked, this, [this] { ExecutaTratando([this] { Operacao(1); }); });
    connect(BotaoAltera, &QPushButton::clicked, this, [this] { ExecutaTratando([this] { Operacao(2); }); });
    connect(BotaoExclui, &QPushButton::clicked, this, [this] { ExecutaTratando([this] { Operacao(3); }); });
    if (BotaoVer)
        connect(BotaoVer, &QPushButton::clicked, this, [this] { ExecutaTratando([this] { Operacao(4); }); });
    connect(BotaoOk, &QPushButton::clicked, this, [this] { ExecutaTratando([this] { Salva(); }); });
    connect(BotaoDesiste, &QPushButton::clicked, this, &CadastroPagina::Desiste);
    connect(Grade, &QAbstractItemView::doubleClicked, this, [this] {
        if (def_.duploCliqueSoComLinhas && GradeVazia()) return;
        emit escolhe();
    });
    // Enter in an edit of the panel confirms it.
    for (QLineEdit* e : std::as_const(Edits))
        connect(e, &QLineEdit::returnPressed, BotaoOk, [this] {
            if (BotaoOk->isVisible()) BotaoOk->click();
        });
}

QLineEdit* CadastroPagina::Edit(const QString& coluna) const {
    if (coluna.compare(def_.chave, Qt::CaseInsensitive) == 0) return EditChave;
    for (int i = 0; i < def_.colunas.size(); ++i)
        if (def_.colunas[i].nome.compare(coluna, Qt::CaseInsensitive) == 0) return Edits[i];
    return nullptr;
}

bool CadastroPagina::GradeVazia() const {
    return !tabela_ || !tabela_->Active() || tabela_->IsEmpty();
}

QString CadastroPagina::ChaveAtual() const {
    if (GradeVazia() || tabela_->Eof() && tabela_->Bof()) return QString();
    const fb::Field f = std::as_const(*tabela_).FieldByName(def_.chave);
    return f.IsNull() ? QString() : f.AsString();
}

QString CadastroPagina::TextoOperacao() const { return RotuloOperacao->text(); }

// ------------------------------------------------------------- the grid

void CadastroPagina::Libera() {
    if (!Grade->dataSource()) return;
    if (tabela_) {
        if (tabela_->Editing()) tabela_->Cancel();
        tabela_->Close();
    }
    Grade->setDataSource(nullptr);
}

void CadastroPagina::PreparaTela(const QString& ordem) {
    Libera();
    if (!tabela_) {
        fb::Database* db = BancoDeDados ? BancoDeDados() : nullptr;
        if (!db) throw ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
        tabela_ = std::make_unique<fb::Table>(*db, Transacao ? Transacao() : nullptr);
        tabela_->setTableName(def_.tabela);
        Fonte->setDataSet(tabela_.get());
    }
    QString indice = ordem.trimmed().isEmpty() ? def_.ordemPadrao : ordem;
    indice.replace(QLatin1Char(','), QLatin1Char(';'));
    indice.remove(QLatin1Char(' '));
    tabela_->setIndexFieldNames(indice);
    if (AntesDeAbrir) AntesDeAbrir(*tabela_);
    tabela_->Open();
    tabela_->First();
    limitaEdits();
    Grade->setDataSource(Fonte);
    if (def_.larguraMaxima > 0) Rotinasgerais::LimitaLarguraColsDBGrid(Grade, def_.larguraMaxima);
    if (AtivaPagina) AtivaPagina();
}

void CadastroPagina::AtualizaTela(const QString& ordem) {
    const int posicao = tabela_ && tabela_->Active() ? tabela_->RecNo() : 0;
    PreparaTela(ordem);
    if (posicao > 0 && !tabela_->IsEmpty()) tabela_->setRecNo(std::min(posicao, tabela_->RecordCount()));
}

// ----------------------------------------------------------- the panel

QString CadastroPagina::Recusa(int motivo, bool aoSalvar) const {
    if (TextoRecusa) return TextoRecusa(motivo, aoSalvar);
    return QStringLiteral("registro não pode ser excluido por motivo ") + QString::number(motivo);
}

void CadastroPagina::Operacao(int op) {
    if (op == 3 && MotivoNaoExcluirAoAbrir) {
        const QString chave = ChaveAtual();
        if (chave.isEmpty()) {
            ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
            return;
        }
        const int motivo = MotivoNaoExcluirAoAbrir(chave);
        if (motivo != 0) {
            ui::dialogs().Message(Recusa(motivo, false));
            return;
        }
    }
    if (def_.forma == Forma::C && op >= 1 && op <= 4) {
        BotaoOk->setText(def_.rotulosOk.value(op - 1));
        RotuloOperacao->setText(def_.cabecalhos.value(op - 1));
    }
    const QString desiste = def_.rotulosDesiste.value(op - 1);
    BotaoDesiste->setText(desiste.isEmpty() ? def_.rotuloDesiste : desiste);
    Op = op;
    EditaDados();
}

void CadastroPagina::limitaEdits() {
    for (int k = 0; k < tabela_->FieldCount(); ++k) {
        const fb::FieldDef& d = tabela_->FieldDefs(k);
        if (d.type != fb::FieldType::String || d.size <= 0) continue;
        for (int i = 0; i < def_.colunas.size(); ++i) {
            if (def_.colunas[i].nome.compare(d.name, Qt::CaseInsensitive) != 0) continue;
            const int maximo = def_.colunas[i].maximo > 0 ? std::min(def_.colunas[i].maximo, d.size) : d.size;
            Edits[i]->setMaxLength(maximo);
        }
    }
}

QString CadastroPagina::CaracteresSemLugar() const {
    QStringList partes;
    for (int i = 0; i < Edits.size(); ++i) {
        if (def_.colunas[i].somenteLeitura) continue;
        const QString fora = text::Cp1252::unencodableQuoted(Edits[i]->text());
        if (!fora.isEmpty()) partes << def_.colunas[i].rotulo + QLatin1Char(' ') + fora;
    }
    if (partes.isEmpty()) return QString();
    return QStringLiteral("O banco de dados não guarda estes caracteres (seriam gravados como \"?\"):\n") +
           partes.join(QLatin1Char('\n')) + QStringLiteral("\nTroque-os antes de salvar.");
}

void CadastroPagina::EditaDados() {
    const bool formaC = def_.forma == Forma::C;
    if (formaC) {
        for (int i = 0; i < Edits.size(); ++i) {
            Edits[i]->setReadOnly(false);
            Edits[i]->setEnabled(!def_.colunas[i].somenteLeitura);
        }
        BotaoOk->setVisible(true);
    }
    const int limite = formaC ? 4 : 3;
    if (Op < 1 || Op > limite)
        throw ErroCadastro(def_.textoErroPainel + QString::number(Op) + QStringLiteral(") não previsto"));
    if (Op == 1) {
        if (!formaC) RotuloOperacao->setText(RotulosAB()[0]);
        EditChave->clear();
        for (QLineEdit* e : std::as_const(Edits)) e->clear();
        if (DepoisDePreencher) DepoisDePreencher(Op);
        Painel->setVisible(true);
        if (QLineEdit* foco = def_.focoAdiciona.isEmpty() ? nullptr : Edit(def_.focoAdiciona)) {
            foco->setFocus();
            return;
        }
        for (int i = 0; i < Edits.size(); ++i)
            if (Edits[i]->isEnabled()) {
                Edits[i]->setFocus();
                break;
            }
        return;
    }
    if (ChaveAtual().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    if (!formaC) RotuloOperacao->setText(RotulosAB()[Op - 1]);
    preenchePainel();
    if (formaC && Op == 4) {
        for (QLineEdit* e : std::as_const(Edits)) e->setReadOnly(true);
        BotaoOk->setVisible(false);
    }
    if (DepoisDePreencher) DepoisDePreencher(Op);
    Painel->setVisible(true);
    if (Op == 2)
        for (int i = 0; i < Edits.size(); ++i)
            if (Edits[i]->isEnabled()) {
                Edits[i]->setFocus();
                break;
            }
}

void CadastroPagina::preenchePainel() {
    const fb::Query& q = *tabela_;
    EditChave->setText(q.FieldByName(def_.chave).AsString());
    for (int i = 0; i < def_.colunas.size(); ++i) Edits[i]->setText(q.FieldByName(def_.colunas[i].nome).AsString());
}

void CadastroPagina::Desiste() { Painel->setVisible(false); }

// ------------------------------------------------------------ the save

void CadastroPagina::gravaCampos(fb::Table& t) {
    for (int i = 0; i < def_.colunas.size(); ++i)
        AtribuiCampo(t.FieldByName(def_.colunas[i].nome), Edits[i]->text(), def_.colunas[i]);
}

void CadastroPagina::localiza(const QString& chave) {
    bool ok = false;
    const qlonglong k = Rotinasgerais::Trim(chave).toLongLong(&ok);
    if (!ok || !tabela_->Locate(def_.chave, QVariant(k)))
        throw ErroCadastro(QStringLiteral("registro de ") + def_.chave + QStringLiteral(" = ") + chave +
                           QStringLiteral(" não encontrado na tabela ") + def_.tabela);
}

void CadastroPagina::Salva() {
    const bool formaC = def_.forma == Forma::C;
    try {
        // Text the databases cannot hold is named before anything is written.
        if (Op == 1 || Op == 2) {
            const QString aviso = CaracteresSemLugar();
            if (!aviso.isEmpty()) {
                ui::dialogs().Message(aviso, QStringLiteral("ATENCAO"), ui::Dialogs::Icon::Warning);
                return;
            }
        }
        if (formaC && def_.consistencia && (Op == 1 || Op == 2) && Consistencia && !Consistencia()) {
            ui::dialogs().Message(QStringLiteral("Não passou na consistência"));
            return;
        }
        if (def_.confirma && Op >= 1 && Op <= 3 &&
            !Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + TextoOperacao() +
                                     QStringLiteral(". Confirma esta operação"))) {
            Painel->setVisible(false);
            return;
        }
        if (!tabela_ || !tabela_->Active()) throw ErroCadastro(QStringLiteral("a tabela ") + def_.tabela + QStringLiteral(" não está aberta"));
        QString chave;
        switch (Op) {
        case 1: {
            const int codigo = ProximoCodigo(def_.tabela);
            chave = QString::number(codigo);
            tabela_->Insert();
            try {
                tabela_->FieldByName(def_.chave).setAsInteger(codigo);
                gravaCampos(*tabela_);
                tabela_->Post();
            } catch (...) {
                tabela_->Cancel();
                throw;
            }
            UltimoCodigo = codigo;
            break;
        }
        case 2:
            chave = EditChave->text();
            localiza(chave);
            tabela_->Edit();
            try {
                gravaCampos(*tabela_);
                tabela_->Post();
            } catch (...) {
                tabela_->Cancel();
                throw;
            }
            break;
        case 3: {
            chave = EditChave->text();
            const int motivo = MotivoNaoExcluir ? MotivoNaoExcluir(chave) : 0;
            if (motivo != 0) {
                ui::dialogs().Message(Recusa(motivo, true));
            } else {
                localiza(chave);
                tabela_->Delete();
            }
            break;
        }
        default:
            throw ErroCadastro(def_.textoErroOperacao + QString::number(Op) + QStringLiteral(")"));
        }
        if ((Op == 1 || Op == 2) && DepoisDeGravar) DepoisDeGravar(Op, chave);
        if (def_.atualizaMantendoLinha) AtualizaTela(QString());
        else PreparaTela(QString());
    } catch (const std::exception& e) {
        throw ErroCadastro(def_.prefixoErroSalva + TextoFalha(e));
    }
    Painel->setVisible(false);
}

}  // namespace registros
