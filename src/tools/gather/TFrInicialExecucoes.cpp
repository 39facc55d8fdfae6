// The runs that touch files: copy and move into the ticked destinations,
// take back from the working folder, delete there, the separation copy, the
// reorder buttons and the page of links. No run loses a file: a target
// appears only complete, a file it would replace goes to the trash first
// and only when it differs, a run never writes a file onto itself, and
// every failure is told with the system's number and text. A run stops at
// its first failure and undoes nothing done before it. A copy or move, and
// the comparison with the files at the destinations before a copy, run
// under the waiting window, heard at every file and between the blocks of
// a long one: its "Cancela", or a close asked for from outside, stops the
// run there, the copy under way dropped whole (a move's origin goes only
// once every copy of it is whole and synced to the disk, a batch of origins
// at a time, so that neither a kill nor a power cut loses it; the batch a
// stop finds not yet synced is taken back), and says how many were
// handled. A run first removes the copies a killed run left hidden at its
// destinations.

#include "tools/gather/TFrInicial.h"

#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "tools/gather/CamadaArquivos.h"
#include "tools/gather/EsperaLinhas.h"
#include "tools/gather/Geralsorvanela.h"
#include "tools/gather/PaginaHtml.h"
#include "text/TextoNaJanela.h"
#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace sorvanela {

using Rotinasgerais::ExisteArquivo;
using Rotinasgerais::ExisteDiretorio;
using Rotinasgerais::Pergunta;
using Rotinasgerais::Str;
using ui::ShowMessage;

namespace {

// What a byte comparison found, with the state of both files then: the run
// takes it from the confirmation's count while neither file has changed.
struct Comparacao {
    bool iguais = false;
    QList<qint64> estado;
};
using Comparacoes = QHash<QString, Comparacao>;

QList<qint64> Estado(const QString& a, const QString& b) {
    QList<qint64> r;
    for (const QString& c : {a, b}) {
        const QFileInfo i(c);
        r << i.size() << i.lastModified().toMSecsSinceEpoch() << i.metadataChangeTime().toMSecsSinceEpoch();
    }
    return r;
}

// Iguais of the file layer, answered from memo when both files are as they
// were when it compared them last.
bool IguaisLembrando(const QString& a, const QString& b, FalhaArquivo& falha, Comparacoes* memo) {
    const QString chave = a + QLatin1Char('\n') + b;
    const QList<qint64> estado = Estado(a, b);
    if (memo) {
        const auto it = memo->constFind(chave);
        if (it != memo->constEnd() && it->estado == estado) return it->iguais;
    }
    falha = FalhaArquivo();
    const bool iguais = Arquivos().Iguais(a, b, falha);
    if (memo && falha.numero == 0) memo->insert(chave, Comparacao{iguais, estado});
    return iguais;
}

}  // namespace

namespace {

// Runs f(i) for every i below n on up to linhas threads of their own, and
// waits for them: the waits of a disk for many small files, which it takes
// together. With parar, no item is begun once it is set; the items done.
qsizetype EmParalelo(qsizetype n, const std::function<void(qsizetype)>& f, qsizetype linhas = 8,
                     const std::atomic<bool>* parar = nullptr) {
    std::atomic<qsizetype> proximo{0};
    std::vector<std::thread> threads;
    for (qsizetype l = 0; l < std::min(linhas, n); ++l)
        threads.emplace_back([&] {
            for (qsizetype i; !(parar && parar->load()) && (i = proximo++) < n;) f(i);
        });
    for (std::thread& t : threads) t.join();
    return std::min(proximo.load(), n);
}

// The origins of a move whose copies are all made, removed a batch at a
// time, each batch made durable first: every copy it made and every file
// it found in place synced, then every folder holding them, and only then
// its origins removed. The copies in a folder of the run whose file system
// one sync makes durable whole (VigiaPasta) are synced by that one sync,
// watched from before the batch was written; the others, and the files
// found in place, each by its own. A batch holds TFrInicial::kLoteMover origins or
// TFrInicial::kBytesLoteMover bytes copied; once full it is synced on
// threads of its own while the run copies the next one, and its origins
// are removed on others while the next one is synced. A stop waits for no
// disk: the sync under way begins no file more and its batch, unless every
// sync of it was already made, is taken back with the one being filled
// (Desfaz); the removals under way, which wait for no disk, are counted.
// A whole system's sync under way, which cannot be cut, is left to end by
// itself: its batch goes back all the same.
// A stop is also heard while the run waits for a batch's sync (Continua),
// and every file stays whole in one place.
class Remocoes {
public:
    // pastas: the folders the run writes to, watched batch by batch.
    explicit Remocoes(QStringList pastas = {}) : pastas_(std::move(pastas)) { Vigia(); }
    ~Remocoes() {
        if (sincronia_) {
            std::unique_lock<std::mutex> trava(sincronia_->m);
            sincronia_->cv.wait(trava, [this] { return sincronia_->pronta; });
        }
        if (exclusao_.valid()) exclusao_.wait();
    }
    Remocoes(const Remocoes&) = delete;
    Remocoes& operator=(const Remocoes&) = delete;

    // An origin whose copies are made: copias the new ones (bytes in all),
    // copiados of them at the ticked destinations; existentes those found
    // identical at their destinations.
    void Acrescenta(const QString& origem, int copiados, const QStringList& copias, const QStringList& existentes,
                    qint64 bytes) {
        lote_.append({origem, copiados, copias, existentes});
        bytes_ += bytes;
    }
    // Hands the batch on once it is full; with fim, whatever it holds, and
    // waits until every origin acrescentada is handled. False at the first
    // failure, named by falha and alvo with its message in Erro: the run
    // stops, and the batch being filled still goes, durable first, so that
    // nothing done is undone. A sync refused takes its batch back (its
    // copies removed, its origins kept); an origin that cannot go stays
    // beside its copies, and the others of its batch still go.
    bool Avanca(bool fim, FalhaArquivo& falha, QString& alvo) {
        if (!fim && lote_.size() < TFrInicial::kLoteMover && bytes_ < TFrInicial::kBytesLoteMover) return true;
        bool ok = Adianta();
        if (!ok) fim = true;
        // A stop heard in the wait: the batch being filled goes back too.
        if (parado_) {
            TomaDeVolta(lote_);
            lote_.clear();
            bytes_ = 0;
            if (!ok) {
                falha = falha_;
                alvo = alvo_;
            }
            return ok;
        }
        Sincroniza();
        if (fim && !Termina()) ok = false;
        if (!ok) {
            falha = falha_;
            alvo = alvo_;
        }
        return ok;
    }
    // At a stop: the batch being synced is taken back unless its syncs were
    // all made, the one being filled too, their copies removed and their
    // origins kept (the files they found in place stay); removals under way
    // are counted.
    void Desfaz() {
        parado_ = true;
        Termina();
        TomaDeVolta(lote_);
        lote_.clear();
        bytes_ = 0;
    }
    // The origins removed: with a copy made, and with every copy found in
    // place already.
    int movidos = 0, iguais = 0;
    // Asked while the run waits for a batch's sync: false stops the run.
    std::function<bool()> Continua;
    // The message of the failure that stopped the removals.
    QString Erro;

private:
    struct Pendente {
        QString origem;
        int copiados = 0;
        QStringList copias, existentes;
    };
    // What the threads of a batch found: the file or folder whose sync
    // failed, else each removal's failure (none: removed).
    struct Resultado {
        QString naoGravado;
        FalhaArquivo falha;
        std::vector<FalhaArquivo> exclusoes;
        // A stop came before every sync was made.
        bool interrompida = false;
    };
    // A batch's syncs under way: parar set at a stop; noSistema while a
    // whole system's sync, which no stop cuts, is under way.
    struct Tarefa {
        std::mutex m;
        std::condition_variable cv;
        bool pronta = false, noSistema = false;
        std::atomic<bool> parar{false};
        Resultado r;
    };

    static void TomaDeVolta(const QList<Pendente>& lote) {
        QStringList copias;
        for (const Pendente& p : lote) copias << p.copias;
        EmParalelo(copias.size(), [&copias](qsizetype i) {
            FalhaArquivo ignorada;
            Arquivos().Exclui(copias[i], ignorada);
        });
    }
    void Falhou(const FalhaArquivo& f, const QString& alvo, const QString& mensagem) {
        if (!Erro.isEmpty()) return;
        falha_ = f;
        alvo_ = alvo;
        Erro = mensagem;
    }
    // The run's folders watched before the next batch is written there.
    void Vigia() {
        vigias_.clear();
        for (const QString& p : std::as_const(pastas_)) {
            VigiaSistema v = Arquivos().VigiaPasta(p);
            if (v.valida()) vigias_.push_back(std::make_shared<VigiaSistema>(std::move(v)));
        }
    }
    // The batch being filled handed on to be synced, on a thread of its own
    // that a stop may leave inside a whole system's sync.
    void Sincroniza() {
        if (lote_.isEmpty()) return;
        sincronizando_ = std::exchange(lote_, {});
        bytes_ = 0;
        std::vector<std::shared_ptr<VigiaSistema>> vigias = std::exchange(vigias_, {});
        Vigia();
        QHash<QString, std::shared_ptr<VigiaSistema>> vigiadas;
        for (const std::shared_ptr<VigiaSistema>& v : vigias) vigiadas.insert(QDir::cleanPath(v->pasta()), v);
        // Each file by its own sync, but the copies in a watched folder; the
        // watched folders that hold a copy, each by the sync of its system.
        QStringList arquivos, pastas;
        std::vector<std::shared_ptr<VigiaSistema>> sistemas;
        for (const Pendente& p : std::as_const(sincronizando_))
            for (const QStringList* l : {&p.copias, &p.existentes})
                for (const QString& c : *l) {
                    const QString pasta = QDir::cleanPath(QFileInfo(c).absolutePath());
                    const auto v = l == &p.copias ? vigiadas.constFind(pasta) : vigiadas.constEnd();
                    if (v == vigiadas.constEnd()) {
                        arquivos << c;
                        if (!pastas.contains(pasta)) pastas << pasta;
                    } else if (std::find(sistemas.begin(), sistemas.end(), *v) == sistemas.end()) {
                        sistemas.push_back(*v);
                    }
                }
        // A watched folder is synced by its system after its files.
        for (const std::shared_ptr<VigiaSistema>& v : sistemas) pastas.removeAll(QDir::cleanPath(v->pasta()));
        sincronia_ = std::make_shared<Tarefa>();
        std::thread([t = sincronia_, arquivos, pastas, sistemas] {
            Resultado r = Sincronia(*t, arquivos, pastas, sistemas);
            {
                const std::lock_guard<std::mutex> trava(t->m);
                t->r = std::move(r);
                t->pronta = true;
            }
            t->cv.notify_all();
        }).detach();
    }
    // The syncs of a batch: its files, the systems watched, its folders;
    // none begun once t.parar is set.
    static Resultado Sincronia(Tarefa& t, const QStringList& arquivos, const QStringList& pastas,
                               const std::vector<std::shared_ptr<VigiaSistema>>& sistemas) {
        const std::atomic<bool>* parar = &t.parar;
        {
            Resultado r;
            std::mutex m;
            qsizetype primeira = arquivos.size();
            const qsizetype feitos = EmParalelo(
                arquivos.size(),
                [&](qsizetype i) {
                    FalhaArquivo f;
                    if (Arquivos().Sincroniza(arquivos[i], f)) return;
                    const std::lock_guard<std::mutex> trava(m);
                    if (i < primeira) {
                        primeira = i;
                        r.naoGravado = arquivos[i];
                        r.falha = f;
                    }
                },
                kLinhasSincronia, parar);
            if (!r.naoGravado.isEmpty()) return r;
            r.interrompida = feitos < arquivos.size();
            for (const std::shared_ptr<VigiaSistema>& v : sistemas) {
                if (r.interrompida || parar->load()) {
                    r.interrompida = true;
                    return r;
                }
                {
                    const std::lock_guard<std::mutex> trava(t.m);
                    t.noSistema = true;
                }
                t.cv.notify_all();
                const bool ok = Arquivos().SincronizaSistema(*v, r.falha);
                {
                    const std::lock_guard<std::mutex> trava(t.m);
                    t.noSistema = false;
                }
                // Left by a stop: the layer is not called again.
                if (parar->load()) {
                    r.interrompida = true;
                    return r;
                }
                if (!ok) {
                    r.naoGravado = QDir::cleanPath(v->pasta());
                    return r;
                }
            }
            for (const QString& pasta : pastas) {
                if (r.interrompida || parar->load()) {
                    r.interrompida = true;
                    return r;
                }
                if (!Arquivos().Sincroniza(pasta, r.falha)) {
                    r.naoGravado = pasta;
                    return r;
                }
            }
            return r;
        }
    }
    // The batch synced before moves on to its removals, once those of the
    // batch before it are over and counted. False at a failure of either.
    // Its wait hears the run; a stop, heard here or before, lets the syncs
    // under way end and takes the batch back unless every one was made.
    bool Adianta() {
        if (!sincronia_) return true;
        const std::shared_ptr<Tarefa> t = std::exchange(sincronia_, {});
        std::unique_lock<std::mutex> trava(t->m);
        const auto pronta = [&t] { return t->pronta; };
        if (!parado_ && Continua) {
            while (!t->cv.wait_for(trava, std::chrono::milliseconds(kEsperaMs), pronta)) {
                trava.unlock();
                const bool continua = Continua();
                trava.lock();
                if (!continua) {
                    parado_ = true;
                    break;
                }
            }
        } else if (!parado_) {
            t->cv.wait(trava, pronta);
        }
        Resultado s;
        if (parado_ && !t->pronta) {
            // The files' syncs under way end; a system's is left to end.
            t->parar = true;
            t->cv.wait(trava, [&t] { return t->pronta || t->noSistema; });
            if (t->pronta) s = t->r;
            else s.interrompida = true;
            // The destructor waits for no task it left.
        } else {
            s = t->r;
        }
        trava.unlock();
        bool ok = Conta();
        const QList<Pendente> lote = std::exchange(sincronizando_, {});
        if (s.interrompida) {
            TomaDeVolta(lote);
            return ok;
        }
        if (!s.naoGravado.isEmpty()) {
            TomaDeVolta(lote);
            QStringList origens;
            for (const Pendente& p : lote) origens << p.origem;
            Falhou(s.falha, s.naoGravado,
                   QStringLiteral("erro gravando no disco ") + s.naoGravado + s.falha.Descricao() +
                       QStringLiteral("\nos arquivos ficam na origem: ") + origens.join(QStringLiteral(", ")));
            return false;
        }
        removendo_ = lote;
        QStringList origens;
        for (const Pendente& p : lote) origens << p.origem;
        exclusao_ = std::async(std::launch::async, [origens] {
            Resultado r;
            r.exclusoes.resize(size_t(origens.size()));
            EmParalelo(origens.size(), [&](qsizetype i) { Arquivos().Exclui(origens[i], r.exclusoes[size_t(i)]); });
            return r;
        });
        return ok;
    }
    // Waits for the removals under way and counts them; false at a removal
    // refused.
    bool Conta() {
        if (!exclusao_.valid()) return true;
        const Resultado r = exclusao_.get();
        const QList<Pendente> lote = std::exchange(removendo_, {});
        bool ok = true;
        for (qsizetype i = 0; i < lote.size(); ++i) {
            const Pendente& p = lote[i];
            const FalhaArquivo& f = r.exclusoes[size_t(i)];
            if (f.numero == 0 && f.texto.isEmpty()) {
                ++(p.copiados > 0 ? movidos : iguais);
                continue;
            }
            Falhou(f, p.origem,
                   QStringLiteral("erro movendo arquivo ") + p.origem +
                       QStringLiteral(": as cópias estão no(s) destino(s), mas a origem não pôde ser removida") +
                       f.Descricao());
            ok = false;
        }
        return ok;
    }
    // Every batch handed on synced and its origins removed.
    bool Termina() {
        bool ok = Adianta();
        if (!Conta()) ok = false;
        return ok;
    }

    // Many syncs at once: the disk takes them together.
    static constexpr qsizetype kLinhasSincronia = 32;
    // How often a run waiting for a sync hears the waiting window.
    static constexpr int kEsperaMs = 20;
    QList<Pendente> lote_, sincronizando_, removendo_;
    qint64 bytes_ = 0;
    std::shared_ptr<Tarefa> sincronia_;
    std::future<Resultado> exclusao_;
    QStringList pastas_;
    // The watches of the batch being filled.
    std::vector<std::shared_ptr<VigiaSistema>> vigias_;
    bool parado_ = false;
    FalhaArquivo falha_;
    QString alvo_;
};

}  // namespace

// What a copy or move run learned so far.
struct TFrInicial::Execucao {
    Comparacoes comparacoes;
    bool mover = false;
    // The ticked destinations as the run uses them: each folder once.
    QStringList destinos;
    // The separation folder, when the run copies there too.
    QString separacao;
    int copiados = 0, iguais = 0, substituidos = 0, ignorados = 0;
    // The ticked origins the run has handled whole: at every destination.
    int feitos = 0;
    // Something that did not reach where it was meant to go.
    bool pendencias = false;
    QStringList avisos;
    // The failure that stopped the run.
    QString alvoFalha;
    FalhaArquivo falha;
    QStringList copiasFeitas;
    // A move's origins waiting for their copies to be durable.
    std::unique_ptr<Remocoes> remocoes;
};

namespace {

bool Marcada(const QListWidgetItem* item) { return item->checkState() == Qt::Checked; }

FalhaArquivo Erro(int numero) { return FalhaArquivo{numero, QString::fromLocal8Bit(std::strerror(numero))}; }

// Shows the progress display for a run over n lines and hides it when the
// run ends, however it ends.
class Progresso {
public:
    Progresso(QLabel* rotulo, QProgressBar* barra, int n) : rotulo_(rotulo), barra_(barra) {
        barra_->setRange(0, n);
        barra_->setValue(0);
        barra_->show();
        rotulo_->show();
    }
    ~Progresso() { Esconde(); }
    void Esconde() {
        barra_->hide();
        rotulo_->hide();
    }

private:
    QLabel* rotulo_;
    QProgressBar* barra_;
};

enum class Resultado { Copiado, Igual, Substituido, Proprio, Falhou };

// Puts origem at alvo by the copy's rules: an identical file stays, a
// different one is replaced only when substitui allows it and only once it
// is in the trash; a folder, a read-only file or a file that cannot go to
// the trash stays and fails the copy.
Resultado CopiaUm(const QString& origem, const QString& alvo, bool substitui, FalhaArquivo& falha, Comparacoes* memo) {
    CamadaArquivos& arquivos = Arquivos();
    if (arquivos.MesmoArquivo(origem, alvo)) return Resultado::Proprio;
    const QFileInfo info(alvo);
    if (!info.exists()) return arquivos.CopiaSemSubstituir(origem, alvo, falha) ? Resultado::Copiado : Resultado::Falhou;
    if (info.isDir()) {
        falha = Erro(EISDIR);
        return Resultado::Falhou;
    }
    falha = FalhaArquivo();
    if (IguaisLembrando(origem, alvo, falha, memo)) return Resultado::Igual;
    if (falha.numero != 0) return Resultado::Falhou;
    if (!substitui) {
        falha = Erro(EEXIST);
        return Resultado::Falhou;
    }
    if (arquivos.SomenteLeitura(alvo)) {
        falha = Erro(EACCES);
        return Resultado::Falhou;
    }
    const QString temporario = arquivos.CopiaTemporaria(origem, alvo, falha);
    if (temporario.isEmpty()) return Resultado::Falhou;
    FalhaArquivo ignorada;
    if (!arquivos.ParaLixeira(alvo, falha) || !arquivos.RenomeiaSemSubstituir(temporario, alvo, falha)) {
        arquivos.Exclui(temporario, ignorada);
        return Resultado::Falhou;
    }
    return Resultado::Substituido;
}

QString Proprio(const QString& alvo) { return QStringLiteral("ignorado ") + alvo + QStringLiteral(": é o próprio arquivo de origem"); }

// While it lives, the file layer asks the wait between the blocks of a
// long copy or comparison; then it asks whom it asked before.
class OuveBlocos {
public:
    explicit OuveBlocos(EsperaLinhas& espera) : antes_(Arquivos().ContinuaCopia) {
        Arquivos().ContinuaCopia = [&espera] { return espera.ContinuaNaLinha(); };
    }
    ~OuveBlocos() { Arquivos().ContinuaCopia = antes_; }
    OuveBlocos(const OuveBlocos&) = delete;
    OuveBlocos& operator=(const OuveBlocos&) = delete;

private:
    std::function<bool()> antes_;
};

}  // namespace

void TFrInicial::ligaExecucoes() {
    const auto liga = [this](QPushButton* b, const std::function<void()>& h) {
        connect(b, &QPushButton::clicked, this, [h] {
            try {
                h();
            } catch (const std::exception& e) {
                ui::dialogs().Message(QString::fromUtf8(e.what()), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
            }
        });
    };
    liga(BtCopiar, [this] { BtCopiarClick(BtCopiar); });
    liga(BtMover, [this] { BtCopiarClick(BtMover); });
    liga(BtVoltar, [this] { BtVoltarClick(); });
    liga(BtExcluirDestino, [this] { BtExcluirDestinoClick(); });
    liga(BitBtn1, [this] { BitBtn1Click(); });
    liga(BitBtn2, [this] { BitBtn2Click(); });
    liga(Button3, [this] { Button3Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
}

void TFrInicial::mostraProgresso(const QString& prefixo, int k, const QString& nome) {
    LbProgress->setText(text::TextoParaJanela(prefixo + QStringLiteral("(") + Str(k + 1) + QStringLiteral(") ") + nome));
    LbProgress->repaint();
}

QString TFrInicial::caminhoNaPasta(const QString& pasta, const QString& nome) const {
    return pasta + QDir::separator() + nome;
}

bool TFrInicial::mesmaPasta(const QString& a, const QString& b) const {
    return a == b || Arquivos().MesmoArquivo(a, b);
}

// ------------------------------------------------------- copy and move

void TFrInicial::BtCopiarClick(QObject* Sender) {
    const bool mover = Sender && Sender->property("tag").toInt() == 2;
    if (mover && !Pergunta(QStringLiteral("Mover implica em remover o arquivo da sua origem. Quer realmente isso"))) return;
    Progresso progresso(LbProgress, ProgressBar1, CheckListBox1->count());
    ListBox3->clear();
    Execucao ex;
    ex.mover = mover;
    execucao_ = &ex;
    struct Solta {
        Execucao*& e;
        ~Solta() { e = nullptr; }
    } solta{execucao_};
    movendo_ = mover;
    bool interrompida = false;
    const bool conferido = ConfereDestinos(interrompida);
    movendo_ = false;
    if (interrompida) {
        ShowMessage(QStringLiteral("operação interrompida na comparação com os arquivos do(s) destino(s): nenhum arquivo "
                                   "foi copiado"));
        return;
    }
    if (!conferido) {
        ShowMessage(QStringLiteral("operação não pode ser realizada"));
        return;
    }
    // Two ticked origins of one name would end as one file at each
    // destination: nothing is written. The first origin of each name is
    // kept by its name, so that a year's list is looked over once.
    {
        const Qt::CaseSensitivity sensibilidade = SensibilidadeCaminhos();
        QHash<QString, int> primeira;
        for (int i = 0; i < CheckListBox1->count(); ++i) {
            if (!Marcada(CheckListBox1->item(i))) continue;
            const QString b = CheckListBox1->item(i)->text();
            const QString nome = NomeDoArquivo(b);
            const QString chave = sensibilidade == Qt::CaseSensitive ? nome : nome.toCaseFolded();
            const auto it = primeira.constFind(chave);
            if (it == primeira.cend()) {
                primeira.insert(chave, i);
                continue;
            }
            const QString a = CheckListBox1->item(it.value())->text();
            ShowMessage(QStringLiteral("origens com o mesmo nome: ") + a + QStringLiteral(" e ") + b +
                        QStringLiteral(" iriam para o mesmo arquivo no destino"));
            ShowMessage(QStringLiteral("operação não pode ser realizada"));
            return;
        }
    }

    ListBox2->clear();
    for (int i = 0; i < CheckListBox2->count(); ++i) {
        const QListWidgetItem* item = CheckListBox2->item(i);
        if (!Marcada(item)) continue;
        const QString d = item->text();
        if (!ExisteDiretorio(d)) {
            // A move tries it and fails there; a copy lists it and goes on.
            if (mover) ex.destinos << d;
            else {
                ListBox2->addItem(text::TextoParaJanela(d));
                ex.pendencias = true;
                ex.avisos << QStringLiteral("diretorio [") + d + QStringLiteral("] não existe");
            }
            continue;
        }
        QString anterior;
        for (const QString& e : std::as_const(ex.destinos))
            if (ExisteDiretorio(e) && Arquivos().MesmoArquivo(e, d)) anterior = e;
        if (!anterior.isEmpty()) {
            ex.avisos << QStringLiteral("diretorio ") + d + QStringLiteral(" é o mesmo que ") + anterior +
                             QStringLiteral(": usado uma vez");
            continue;
        }
        ex.destinos << d;
    }
    if (CheckBox1->isChecked() && !CheckBox2->isChecked()) ex.separacao = Edit2->text();
    // The folders the run writes to: the copies a run killed under way left
    // hidden there go first.
    QStringList pastas;
    for (const QString& d : std::as_const(ex.destinos))
        if (ExisteDiretorio(d)) pastas << d;
    if (!ex.separacao.isEmpty() && ExisteDiretorio(ex.separacao)) pastas << ex.separacao;
    {
        QSet<QString> nomes;
        for (int i = 0; i < CheckListBox1->count(); ++i) nomes.insert(NomeDoArquivo(CheckListBox1->item(i)->text()));
        for (const QString& p : std::as_const(pastas)) Arquivos().RemoveCopiasDeixadas(p, nomes);
    }
    if (mover) ex.remocoes = std::make_unique<Remocoes>(pastas);

    // A failure stops the run: the ticked origins after it are named, so no
    // one takes them for done.
    const auto naoTentados = [this](int k) {
        QStringList r;
        for (int j = k + 1; j < CheckListBox1->count(); ++j)
            if (Marcada(CheckListBox1->item(j))) r << CheckListBox1->item(j)->text();
        return r.isEmpty() ? QString() : QStringLiteral("\narquivos não tentados: ") + r.join(QStringLiteral(", "));
    };
    const QString prefixo = mover ? QStringLiteral("Movendo ") : QStringLiteral("Copiando");
    int marcados = 0;
    for (int k = 0; k < CheckListBox1->count(); ++k) marcados += Marcada(CheckListBox1->item(k)) ? 1 : 0;
    // The run is heard at every line, and inside the copy of a file of many
    // blocks: a "Cancela", or a close asked for from outside, stops it
    // between two files, or drops the copy under way, nothing of it left.
    EsperaLinhas espera(janelaAguarde(),
                        (mover ? QStringLiteral("movendo ") : QStringLiteral("copiando ")) + Str(marcados) +
                            QStringLiteral(" arquivo(s) marcado(s) para o(s) destino(s) ..."),
                        CheckListBox1->count(), 0, 1);
    const OuveBlocos ouve(espera);
    if (ex.remocoes) ex.remocoes->Continua = [&espera] { return espera.ContinuaNaLinha(); };
    // Where a stop found the run: what it says besides the counts.
    QString parada;
    bool parou = false;
    // The ticked origins found missing once more than one was: listed
    // without asking again (a run after a stopped move finds the moved ones
    // gone).
    bool pulaFaltantes = false;
    // A move's origins whose copies are made go before the run says how it
    // ended; false when that failed, its message shown. A stop takes back
    // the batch not yet durable instead: it ends without waiting for the
    // disk.
    const auto removeMovidos = [&](int k) {
        if (!ex.remocoes) return true;
        if (espera.Parou()) {
            ex.remocoes->Desfaz();
            return true;
        }
        FalhaArquivo falha;
        QString alvo;
        if (ex.remocoes->Avanca(true, falha, alvo)) {
            // A stop heard while the last batches were synced took them back.
            if (espera.Parou()) parou = true;
            return true;
        }
        espera.Esconde();
        ShowMessage(ex.remocoes->Erro + naoTentados(k));
        return false;
    };
    int k = 0;
    for (; k < CheckListBox1->count(); ++k) {
        if (!espera.Continua()) {
            parou = true;
            break;
        }
        QListWidgetItem* item = CheckListBox1->item(k);
        const QString origem = item->text();
        NomeArquivo = NomeDoArquivo(origem);
        mostraProgresso(prefixo, k, NomeArquivo);
        if (Marcada(item)) {
            if (ExisteArquivo(origem)) {
                if (!mover && !CopiaParaDestinos(k)) {
                    // A copy dropped by the stop left nothing of itself.
                    if (espera.Parou()) {
                        parou = true;
                        break;
                    }
                    espera.Esconde();
                    ShowMessage(QStringLiteral("erro copiando arquivo ") + origem + QStringLiteral(" para ") + ex.alvoFalha +
                                ex.falha.Descricao() + naoTentados(k));
                    return;
                }
                if (mover && !MoveParaDestinos(k)) {
                    // An earlier origin that could not go.
                    if (!ex.remocoes->Erro.isEmpty()) {
                        espera.Esconde();
                        ShowMessage(ex.remocoes->Erro + naoTentados(k));
                        return;
                    }
                    const QString feitas = ex.copiasFeitas.isEmpty()
                                               ? QString()
                                               : QStringLiteral("\no arquivo fica na origem; cópias feitas: ") +
                                                     ex.copiasFeitas.join(QStringLiteral(", "));
                    if (espera.Parou()) {
                        parou = true;
                        if (!feitas.isEmpty()) parada = QStringLiteral("\n") + origem + QStringLiteral(": ") + feitas.mid(1);
                        break;
                    }
                    const QString mensagem = QStringLiteral("erro movendo arquivo ") + origem + QStringLiteral(" para ") +
                                             ex.alvoFalha + ex.falha.Descricao() + feitas + naoTentados(k);
                    if (!removeMovidos(k)) return;
                    espera.Esconde();
                    ShowMessage(mensagem);
                    return;
                }
                if (!mover) ++ex.feitos;
            } else if (pulaFaltantes) {
                ListBox3->addItem(text::TextoParaJanela(origem));
            } else {
                // More than one missing: one question for them all.
                int faltantes = 0;
                for (int j = k; j < CheckListBox1->count() && faltantes < 2; ++j)
                    if (Marcada(CheckListBox1->item(j)) && !ExisteArquivo(CheckListBox1->item(j)->text())) ++faltantes;
                if (faltantes > 1) {
                    faltantes = 0;
                    for (int j = k; j < CheckListBox1->count(); ++j)
                        if (Marcada(CheckListBox1->item(j)) && !ExisteArquivo(CheckListBox1->item(j)->text())) ++faltantes;
                }
                const QString pergunta =
                    faltantes > 1 ? Str(faltantes) + QStringLiteral(" arquivos marcados não encontrados, o primeiro ") +
                                        NomeArquivo + QStringLiteral(". Passa para os próximos")
                                  : QStringLiteral("arquivo ") + NomeArquivo + QStringLiteral(" não encontrado. Passa para o próximo");
                if (Pergunta(pergunta)) {
                    ListBox3->addItem(text::TextoParaJanela(origem));
                    pulaFaltantes = faltantes > 1;
                } else {
                    parou = true;
                    break;
                }
            }
        }
        ProgressBar1->setValue(k + 1);
    }
    if (!removeMovidos(k)) return;
    espera.Esconde();
    progresso.Esconde();
    // A move counts the origins it moved: with a copy made, and with their
    // copies found in place.
    if (ex.remocoes) ex.feitos = ex.remocoes->movidos + ex.remocoes->iguais;
    const QString contas =
        QStringLiteral("\n") +
        (ex.remocoes ? Str(ex.remocoes->movidos) + QStringLiteral(" movidos, ") + Str(ex.remocoes->iguais)
                     : Str(ex.copiados) + QStringLiteral(" copiados, ") + Str(ex.iguais)) +
        QStringLiteral(" iguais, ") + Str(ex.substituidos) + QStringLiteral(" substituidos, ") + Str(ex.ignorados) +
        QStringLiteral(" ignorados");
    QString texto;
    if (parou) {
        texto = QStringLiteral("operação interrompida: ") + Str(ex.feitos) + QStringLiteral(" de ") + Str(marcados) +
                (mover ? QStringLiteral(" arquivos marcados movidos; os demais ficam na origem")
                       : QStringLiteral(" arquivos marcados copiados; os demais não foram copiados")) +
                parada;
    } else {
        texto = ex.pendencias ? QStringLiteral("operação concluída, mas nem todo arquivo chegou a todo destino")
                              : QStringLiteral("ok. operação bem sucedida");
    }
    texto += contas;
    for (const QString& a : std::as_const(ex.avisos)) texto += QStringLiteral("\n") + a;
    ShowMessage(texto);
}

bool TFrInicial::CopiaParaDestinos(int k) {
    Execucao proprio;
    Execucao& ex = execucao_ ? *execucao_ : proprio;
    if (!execucao_) {
        for (int i = 0; i < CheckListBox2->count(); ++i)
            if (Marcada(CheckListBox2->item(i))) ex.destinos << CheckListBox2->item(i)->text();
    }
    const QString origem = CheckListBox1->item(k)->text();
    NomeArquivo = NomeDoArquivo(origem);
    for (const QString& d : std::as_const(ex.destinos)) {
        const QString alvo = d + NomeArquivo;
        switch (CopiaUm(origem, alvo, true, ex.falha, &ex.comparacoes)) {
            case Resultado::Copiado: ++ex.copiados; break;
            case Resultado::Igual: ++ex.iguais; break;
            case Resultado::Substituido: ++ex.substituidos; break;
            case Resultado::Proprio:
                ++ex.ignorados;
                ex.pendencias = true;
                ex.avisos << Proprio(alvo);
                break;
            case Resultado::Falhou: ex.alvoFalha = alvo; return false;
        }
    }
    if (!ex.separacao.isEmpty()) {
        const QString alvo = caminhoNaPasta(ex.separacao, NomeArquivo);
        if (CopiaUm(origem, alvo, false, ex.falha, &ex.comparacoes) == Resultado::Falhou) {
            ex.alvoFalha = alvo;
            return false;
        }
    }
    return true;
}

bool TFrInicial::MoveParaDestinos(int k) {
    Execucao proprio;
    Execucao& ex = execucao_ ? *execucao_ : proprio;
    if (!execucao_) {
        for (int i = 0; i < CheckListBox2->count(); ++i)
            if (Marcada(CheckListBox2->item(i))) ex.destinos << CheckListBox2->item(i)->text();
    }
    const QString origem = CheckListBox1->item(k)->text();
    NomeArquivo = NomeDoArquivo(origem);
    ex.copiasFeitas.clear();
    CamadaArquivos& arquivos = Arquivos();
    // A large file's copy goes to the disk block by block as it is written:
    // the batch's sync finds it written.
    struct Grava {
        CamadaArquivos& a;
        bool antes = a.GravaAoCopiar;
        ~Grava() { a.GravaAoCopiar = antes; }
    } grava{arquivos};
    arquivos.GravaAoCopiar = true;
    int copiados = 0, iguais = 0;
    QStringList existentes;
    // Every destination gets its copy before the origin goes.
    for (const QString& d : std::as_const(ex.destinos)) {
        const QString alvo = d + NomeArquivo;
        ex.alvoFalha = alvo;
        switch (CopiaUm(origem, alvo, false, ex.falha, &ex.comparacoes)) {
            case Resultado::Proprio:
                ex.falha = FalhaArquivo{0, QStringLiteral("o destino é a pasta do próprio arquivo")};
                return false;
            case Resultado::Falhou: return false;
            case Resultado::Igual:
                existentes << alvo;
                ++iguais;
                break;
            case Resultado::Substituido:  // a move never replaces
            case Resultado::Copiado:
                ex.copiasFeitas << alvo;
                ex.falha = FalhaArquivo();
                if (!arquivos.Iguais(origem, alvo, ex.falha)) {
                    if (ex.falha.numero == 0) ex.falha = FalhaArquivo{0, QStringLiteral("a cópia difere da origem")};
                    return false;
                }
                ++copiados;
                break;
        }
    }
    QStringList copias = ex.copiasFeitas;
    if (!ex.separacao.isEmpty()) {
        const QString alvo = caminhoNaPasta(ex.separacao, NomeArquivo);
        ex.alvoFalha = alvo;
        switch (CopiaUm(origem, alvo, false, ex.falha, &ex.comparacoes)) {
            case Resultado::Falhou: return false;
            case Resultado::Copiado:
            case Resultado::Substituido: copias << alvo; break;
            case Resultado::Igual: existentes << alvo; break;
            case Resultado::Proprio: break;
        }
    }
    // The origin goes once its copies are durable: within a run, with the
    // others of its batch; alone, at once.
    ex.copiados += copiados;
    ex.iguais += iguais;
    const qint64 bytes = QFileInfo(origem).size() * copias.size();
    if (ex.remocoes) {
        ex.remocoes->Acrescenta(origem, copiados, copias, existentes, bytes);
        return ex.remocoes->Avanca(false, ex.falha, ex.alvoFalha);
    }
    Remocoes sozinha;
    sozinha.Acrescenta(origem, copiados, copias, existentes, bytes);
    return sozinha.Avanca(true, ex.falha, ex.alvoFalha);
}

bool TFrInicial::ConfereDestinos(bool& interrompida) {
    interrompida = false;
    if (CheckListBox1->count() == 0) {
        ShowMessage(QStringLiteral("nenhum arquivo na origem"));
        return false;
    }
    if (CheckListBox2->count() == 0) {
        ShowMessage(QStringLiteral("lista de diretorios de destinos está vazia"));
        return false;
    }
    bool algumMarcado = false;
    for (int i = 0; i < CheckListBox2->count(); ++i) algumMarcado = algumMarcado || Marcada(CheckListBox2->item(i));
    if (!algumMarcado) {
        ShowMessage(QStringLiteral("nenhum diretorio de destino marcado: marque ao menos um destino na lista"));
        return false;
    }
    QString pergunta = QStringLiteral("Pode copiar os arquivos para o(s) destino(s) abaixo:\n\n");
    for (int i = 0; i < CheckListBox2->count(); ++i) pergunta += CheckListBox2->item(i)->text() + QStringLiteral("\n");
    // Targets that hold a different file now go to the trash (a move never
    // replaces one).
    QList<std::pair<QString, QString>> pares;
    for (int i = 0; i < CheckListBox1->count() && !movendo_; ++i) {
        const QString origem = CheckListBox1->item(i)->text();
        if (!Marcada(CheckListBox1->item(i)) || !ExisteArquivo(origem)) continue;
        for (int j = 0; j < CheckListBox2->count(); ++j) {
            if (!Marcada(CheckListBox2->item(j))) continue;
            const QString alvo = CheckListBox2->item(j)->text() + NomeDoArquivo(origem);
            if (QFileInfo(alvo).isFile() && !Arquivos().MesmoArquivo(origem, alvo)) pares.append({origem, alvo});
        }
    }
    // The comparison reads both files of every pair: under the waiting
    // window, heard at every pair and between the blocks of a large file,
    // as the run itself. A stop there leaves every file as it was.
    int substituidos = 0;
    {
        EsperaLinhas espera(janelaAguarde(),
                            QStringLiteral("comparando ") + Str(int(pares.size())) +
                                QStringLiteral(" arquivo(s) marcado(s) com os do(s) destino(s) ..."),
                            int(pares.size()), 1, 1);
        const OuveBlocos ouve(espera);
        for (const auto& [origem, alvo] : std::as_const(pares)) {
            if (!espera.Continua()) break;
            FalhaArquivo falha;
            if (!IguaisLembrando(origem, alvo, falha, execucao_ ? &execucao_->comparacoes : nullptr)) ++substituidos;
        }
        interrompida = espera.Parou();
    }
    if (interrompida) return false;
    if (substituidos > 0)
        pergunta += QStringLiteral("\n") + Str(substituidos) +
                    QStringLiteral(" arquivo(s) diferente(s) já existe(m) no destino: a cópia os substitui e as versões "
                                   "anteriores vão para a lixeira\n");
    if (!Pergunta(pergunta)) return false;
    bool resultado = false;
    for (int i = 0; i < CheckListBox2->count(); ++i) {
        if (!Marcada(CheckListBox2->item(i))) continue;
        const QString d = CheckListBox2->item(i)->text();
        const QString separacao = Edit2->text();
        if (!ExisteDiretorio(d)) {
            ShowMessage(QStringLiteral("diretorio [") + d + QStringLiteral("] não existe"));
        } else if (!CheckBox1->isChecked()) {
            resultado = true;
        } else if (!ExisteDiretorio(separacao)) {
            ShowMessage(QStringLiteral("diretorio para separação de arquivos [") + separacao + QStringLiteral("] não existe"));
        } else if (mesmaPasta(Edit1->text(), separacao)) {
            ShowMessage(QStringLiteral("diretorio (de separação e de cópia ) não podem ser iguais"));
        } else if (DiretorioVazio(separacao)) {
            resultado = true;
        } else {
            resultado = false;
            ShowMessage(QStringLiteral("diretorio de cópia (") + separacao + QStringLiteral(") tem que estar vazio"));
        }
    }
    return resultado;
}

bool TFrInicial::DiretorioVazio(const QString& pasta) {
    QStringList nomes;
    return Rotinasgerais::ListaArquivos(QStringLiteral("*.*"), pasta, nomes, false) == 0;
}

// ------------------------------------------------------- take back

void TFrInicial::BtVoltarClick() {
    if (!Pergunta(QStringLiteral("volta arquivos copiados"))) return;
    int voltados = 0;
    bool falhou = false;
    QStringList avisos;
    // Why a line brought nothing back, told when nothing came back.
    QStringList semVolta;
    for (int k = 0; k < CheckListBox1->count(); ++k) {
        if (!Marcada(CheckListBox1->item(k))) continue;
        const QString para = CheckListBox1->item(k)->text();
        const QString de = caminhoNaPasta(Edit1->text(), NomeDoArquivo(para));
        if (!ExisteArquivo(de)) {
            semVolta << NomeDoArquivo(para) + QStringLiteral(": não está na pasta de trabalho [") + Edit1->text() +
                            QLatin1Char(']');
            continue;
        }
        if (Arquivos().MesmoArquivo(de, para)) {
            avisos << Proprio(de);
            continue;
        }
        if (!Pergunta(QStringLiteral("volta ") + de + QStringLiteral("\npara ") + para)) continue;
        FalhaArquivo falha;
        if (Arquivos().CopiaSemSubstituir(de, para, falha)) {
            ++voltados;
        } else {
            // The others are still taken back.
            falhou = true;
            ShowMessage(QStringLiteral("erro VOLTANDO arquivo ") + para + QStringLiteral(" para ") + de + falha.Descricao());
        }
    }
    QString texto;
    if (CheckListBox1->count() > 0 && !falhou)
        texto = QStringLiteral("operação bem sucedida: ") + Str(voltados) + QStringLiteral(" arquivos retornados para a origem");
    else if (voltados == 0) texto = QStringLiteral("operação MAL SUCEDIDA");
    else
        texto = QStringLiteral("operação parcialmente bem sucedida") + Str(voltados) +
                QStringLiteral(" arquivos retornados para a origem");
    for (const QString& a : std::as_const(avisos)) texto += QStringLiteral("\n") + a;
    if (voltados == 0) {
        if (CheckListBox1->count() == 0) semVolta << QStringLiteral("nenhum arquivo na origem");
        else if (semVolta.isEmpty() && avisos.isEmpty() && !falhou)
            semVolta << QStringLiteral("nenhum arquivo marcado na origem");
        for (const QString& m : std::as_const(semVolta)) texto += QStringLiteral("\n") + m;
    }
    ShowMessage(texto);
}

// ------------------------------------------------- delete at the destination

void TFrInicial::BtExcluirDestinoClick() {
    if (!Pergunta(QStringLiteral("Pode excluir os arquivos citados acima no destino mencionado ao lado"))) {
        ShowMessage(QStringLiteral("operação não pode ser realizada"));
        return;
    }
    Progresso progresso(LbProgress, ProgressBar1, CheckListBox1->count());
    int excluidos = 0;
    bool falhou = false;
    QStringList avisos;
    CamadaArquivos& arquivos = Arquivos();
    for (int k = 0; k < CheckListBox1->count() && !falhou; ++k) {
        const QString origem = CheckListBox1->item(k)->text();
        mostraProgresso(QStringLiteral("excluindo "), k, NomeDoArquivo(origem));
        const QString caminho = caminhoNaPasta(Edit1->text(), NomeDoArquivo(origem));
        if (Marcada(CheckListBox1->item(k)) && ExisteArquivo(caminho)) {
            // Only a copy of the origin goes: never the origin itself, never
            // another file that bears its name.
            FalhaArquivo falha;
            if (arquivos.MesmoArquivo(caminho, origem)) {
                avisos << QStringLiteral("mantido ") + caminho + QStringLiteral(": é o próprio arquivo de origem");
            } else if (!ExisteArquivo(origem) || !arquivos.Iguais(caminho, origem, falha)) {
                avisos << QStringLiteral("mantido ") + caminho + QStringLiteral(": não é igual a ") + origem;
            } else if (Pergunta(QStringLiteral("exclui ") + caminho)) {
                if (arquivos.Exclui(caminho, falha)) {
                    ++excluidos;
                } else {
                    falhou = true;
                    ShowMessage(QStringLiteral("erro excluindo arquivo ") + origem + QStringLiteral(" para ") + caminho +
                                falha.Descricao());
                }
            }
        }
        if (!falhou) ProgressBar1->setValue(k + 1);
    }
    progresso.Esconde();
    QString texto;
    if (!falhou && CheckListBox1->count() > 0)
        texto = QStringLiteral("ok. operação bem sucedida: ") + Str(excluidos) + QStringLiteral(" arquivos excluidos.");
    else if (falhou && excluidos > 0)
        texto = QStringLiteral("excluido apenas ") + Str(excluidos) + QStringLiteral(" arquivos");
    for (const QString& a : std::as_const(avisos)) texto += (texto.isEmpty() ? QString() : QStringLiteral("\n")) + a;
    if (!texto.isEmpty()) ShowMessage(texto);
}

// ------------------------------------------------- separation and order

void TFrInicial::CheckBox1Click() {
    if (!CheckBox1->isChecked()) return;
    if (!mesmaPasta(Edit1->text(), Edit2->text())) return;
    ShowMessage(QStringLiteral("mesmo diretorio não pode"));
    CheckBox1->setChecked(false);
}

void TFrInicial::BitBtn1Click() {
    const int linha = CheckListBox1->currentRow();
    if (linha <= 0 || !CheckListBox1->item(linha)->isSelected()) return;
    CheckListBox1->insertItem(linha - 1, CheckListBox1->takeItem(linha));
    CheckListBox1->setCurrentRow(linha - 1);
}

void TFrInicial::BitBtn2Click() {
    const int linha = CheckListBox1->currentRow();
    if (linha < 0 || linha + 1 >= CheckListBox1->count() || !CheckListBox1->item(linha)->isSelected()) return;
    CheckListBox1->insertItem(linha + 1, CheckListBox1->takeItem(linha));
    CheckListBox1->setCurrentRow(linha + 1);
}

// ------------------------------------------------------- page of links

void TFrInicial::Button3Click() {
    if (!Pergunta(QStringLiteral("gera html com links para os arquivos"))) {
        ShowMessage(QStringLiteral("operação não pode ser realizada"));
        return;
    }
    QStringList nomes;
    {
        Progresso progresso(LbProgress, ProgressBar1, CheckListBox1->count());
        for (int k = 0; k < CheckListBox1->count(); ++k) {
            const QString nome = NomeDoArquivo(CheckListBox1->item(k)->text());
            mostraProgresso(QStringLiteral("gerando "), k, nome);
            if (Marcada(CheckListBox1->item(k))) nomes << nome;
            ProgressBar1->setValue(k + 1);
        }
    }
    const QStringList linhas = LinhasPaginaHtml(nomes);
    if (CheckListBox1->count() == 0) return;
    if (!ExecutaSalvar(SaveDialog1)) return;
    GravaPaginaHtml(SaveDialog1.FileName, linhas);
    Rotinasgerais::AbreArquivo(SaveDialog1.FileName);
}

}  // namespace sorvanela
