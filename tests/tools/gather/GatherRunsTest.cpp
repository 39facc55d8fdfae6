// The runs at the destinations on temporary trees, through the window's
// buttons: every file of the tree and of the trash is checked after the run,
// so a target written half, a file lost or a stray temporary name shows.

#include "GatherFixture.h"
#include "common/EncerraPorSinal.h"
#include "common/TFrAguarde.h"
#include "tools/gather/CamadaArquivos.h"
#include "ui/CloseRequest.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace {

using namespace gathertest;
using Arvore = QMap<QString, QByteArray>;

// Every file under the folder, hidden ones too, by its path relative to it;
// links are not followed.
Arvore Le(const QString& pasta) {
    Arvore r;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        r.insert(QDir(pasta).relativeFilePath(p), gathertest::Le(p));
    }
    return r;
}

// A layer whose writes fail with a full disk after half of the first block.
class DiscoCheio : public sorvanela::CamadaArquivos {
protected:
    bool EscreveBloco(int fd, const char* dados, qint64 n, sorvanela::FalhaArquivo& falha) override {
        CamadaArquivos::EscreveBloco(fd, dados, n / 2, falha);
        falha = {ENOSPC, QStringLiteral("No space left on device")};
        return false;
    }
};

// A layer whose disk is full for the copies into one folder only.
class DiscoCheioEm : public DiscoCheio {
public:
    explicit DiscoCheioEm(const QString& pasta) : pasta_(pasta) {}
    QString CopiaTemporaria(const QString& origem, const QString& alvo, sorvanela::FalhaArquivo& falha) override {
        cheio_ = QFileInfo(alvo).absolutePath() == QFileInfo(pasta_).absoluteFilePath();
        return CamadaArquivos::CopiaTemporaria(origem, alvo, falha);
    }

protected:
    bool EscreveBloco(int fd, const char* dados, qint64 n, sorvanela::FalhaArquivo& falha) override {
        return cheio_ ? DiscoCheio::EscreveBloco(fd, dados, n, falha) : CamadaArquivos::EscreveBloco(fd, dados, n, falha);
    }

private:
    QString pasta_;
    bool cheio_ = false;
};

// A layer whose trash refuses every file.
class SemLixeira : public sorvanela::CamadaArquivos {
public:
    bool ParaLixeira(const QString&, sorvanela::FalhaArquivo& falha) override {
        falha = {EXDEV, QStringLiteral("Invalid cross-device link")};
        return false;
    }
};

class GatherRuns : public ::testing::Test {
public:
    void SetUp() override {
        // The desktop trash of the run is inside the test's folder.
        casaAntes_ = qgetenv("HOME");
        dadosAntes_ = qgetenv("XDG_DATA_HOME");
        casa = j.dados.file("casa");
        QDir().mkpath(casa + "/dados");
        qputenv("HOME", casa.toLocal8Bit());
        qputenv("XDG_DATA_HOME", (casa + "/dados").toLocal8Bit());
        r = j.dados.file("arvore");
        QDir().mkpath(r);
        // The waiting window's interval goes by between any two readings of
        // its clock: a run hears it at every line, and a stop comes where
        // the test puts it.
        relogioAntes_ = TFrAguarde::Relogio;
        TFrAguarde::Relogio = [agora = qint64(0)]() mutable { return agora += TFrAguarde::kIntervaloPintura; };
    }
    void TearDown() override {
        TFrAguarde::Relogio = relogioAntes_;
        sorvanela::DefineCamadaArquivos(nullptr);
        qputenv("HOME", casaAntes_);
        qputenv("XDG_DATA_HOME", dadosAntes_);
    }
    sorvanela::TFrInicial& w() { return *j.w; }
    QString P(const QString& nome) const { return r + "/" + nome; }
    Arvore Lixeira() const { return Le(casa + "/dados/Trash/files"); }
    void Origem(const QString& nome, Qt::CheckState marca = Qt::Checked) {
        auto* item = new QListWidgetItem(P(nome));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsUserTristate);
        item->setCheckState(marca);
        w().CheckListBox1->addItem(item);
    }
    // A destination line as the picker leaves it, with its separator.
    void Destino(const QString& nome, bool marcado = true) {
        auto* item = new QListWidgetItem(P(nome) + "/");
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
        w().CheckListBox2->addItem(item);
    }
    void Pasta(const QString& nome) { QDir().mkpath(P(nome)); }
    void Arquivo(const QString& nome, const QByteArray& bytes, const QDateTime& hora = QDateTime()) {
        Cria(P(nome), bytes, hora);
    }
    void Link(const QString& nome, const QString& alvo) { QFile::link(P(alvo), P(nome)); }
    bool ProgressoEscondido() { return w().LbProgress->isHidden() && w().ProgressBar1->isHidden(); }
    bool AguardeVisivel() {
        auto* aguarde = w().findChild<TFrAguarde*>();
        return aguarde && aguarde->isVisible();
    }

    Janela j;
    QString casa, r;

private:
    QByteArray casaAntes_, dadosAntes_;
    std::function<qint64()> relogioAntes_;
};

const QString kOk = "ok. operação bem sucedida";
const QString kPendente = "operação concluída, mas nem todo arquivo chegou a todo destino";
const QString kNao = "operação não pode ser realizada";
QString Contas(int copiados, int iguais, int substituidos, int ignorados) {
    return "\n" + QString::number(copiados) + " copiados, " + QString::number(iguais) + " iguais, " +
           QString::number(substituidos) + " substituidos, " + QString::number(ignorados) + " ignorados";
}
// A move's counts: the origins moved, those with a copy made and those
// whose copies were in place already.
QString ContasMover(int movidos, int iguais) {
    return "\n" + QString::number(movidos) + " movidos, " + QString::number(iguais) +
           " iguais, 0 substituidos, 0 ignorados";
}

TEST_F(GatherRuns, CopyPutsEveryTickedOriginAtEveryDestinationAndNeverLosesAFile) {
    const QDateTime antiga(QDate(2020, 5, 1), QTime(10, 0, 0));
    struct Caso {
        const char* porque;
        std::function<void(GatherRuns&)> prepara;
        QStringList mensagens;  // paths written with R for the case's tree
        Arvore arvore;          // every file of the tree afterwards
        Arvore lixeira;
        QStringList listBox2;
    };
    const Caso casos[] = {
        {"a new target",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", "AAA");
             t.Pasta("d1");
             t.Origem("o/a.txt");
             t.Destino("d1");
         },
         {kOk + Contas(1, 0, 0, 0)},
         {{"o/a.txt", "AAA"}, {"d1/a.txt", "AAA"}},
         {},
         {}},
        {"an identical target stays as it is",
         [antiga](GatherRuns& t) {
             t.Arquivo("o/a.txt", "AAA");
             t.Arquivo("d1/a.txt", "AAA", antiga);
             t.Origem("o/a.txt");
             t.Destino("d1");
         },
         {kOk + Contas(0, 1, 0, 0)},
         {{"o/a.txt", "AAA"}, {"d1/a.txt", "AAA"}},
         {},
         {}},
        {"a different target goes to the trash and the origin takes its place",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", "AAA");
             t.Arquivo("d1/a.txt", "old");
             t.Origem("o/a.txt");
             t.Destino("d1");
         },
         {kOk + Contas(0, 0, 1, 0)},
         {{"o/a.txt", "AAA"}, {"d1/a.txt", "AAA"}},
         {{"a.txt", "old"}},
         {}},
        {"a read-only target stays and stops the run, naming the origins not tried",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", "AAA");
             t.Arquivo("o/b.txt", "BBB");
             t.Arquivo("d1/a.txt", "old");
             QFile::setPermissions(t.P("d1/a.txt"), QFile::ReadOwner | QFile::ReadGroup);
             t.Origem("o/a.txt");
             t.Origem("o/b.txt");
             t.Destino("d1");
         },
         {"erro copiando arquivo R/o/a.txt para R/d1/a.txt: 13 (Permission denied)\narquivos não tentados: R/o/b.txt"},
         {{"o/a.txt", "AAA"}, {"o/b.txt", "BBB"}, {"d1/a.txt", "old"}},
         {},
         {}},
        {"a write failing half-way leaves the old file and no temporary one",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", QByteArray(3 << 20, 'n'));
             t.Arquivo("d1/a.txt", "old");
             t.Origem("o/a.txt");
             t.Destino("d1");
             static DiscoCheio cheio;
             sorvanela::DefineCamadaArquivos(&cheio);
         },
         {"erro copiando arquivo R/o/a.txt para R/d1/a.txt: 28 (No space left on device)"},
         {{"o/a.txt", QByteArray(3 << 20, 'n')}, {"d1/a.txt", "old"}},
         {},
         {}},
        {"a target that cannot go to the trash stays and stops the run, naming the origins not tried",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", "AAA");
             t.Arquivo("o/b.txt", "BBB");
             t.Arquivo("d1/a.txt", "old");
             t.Origem("o/a.txt");
             t.Origem("o/b.txt");
             t.Destino("d1");
             static SemLixeira semLixeira;
             sorvanela::DefineCamadaArquivos(&semLixeira);
         },
         {"erro copiando arquivo R/o/a.txt para R/d1/a.txt: 18 (Invalid cross-device link)\narquivos não tentados: R/o/b.txt"},
         {{"o/a.txt", "AAA"}, {"o/b.txt", "BBB"}, {"d1/a.txt", "old"}},
         {},
         {}},
        {"a folder where the target would be stays",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", "AAA");
             t.Arquivo("d1/a.txt/dentro", "in");
             t.Origem("o/a.txt");
             t.Destino("d1");
         },
         {"erro copiando arquivo R/o/a.txt para R/d1/a.txt: 21 (Is a directory)"},
         {{"o/a.txt", "AAA"}, {"d1/a.txt/dentro", "in"}},
         {},
         {}},
        {"the origin's own folder as destination is passed over and named",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", "AAA");
             t.Pasta("d1");
             t.Origem("o/a.txt");
             t.Destino("o");
             t.Destino("d1");
         },
         {kPendente + Contas(1, 0, 0, 1) + "\nignorado R/o/a.txt: é o próprio arquivo de origem"},
         {{"o/a.txt", "AAA"}, {"d1/a.txt", "AAA"}},
         {},
         {}},
        {"a link to a listed destination is used once",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", "AAA");
             t.Pasta("d1");
             t.Link("l1", "d1");
             t.Origem("o/a.txt");
             t.Destino("d1");
             t.Destino("l1");
         },
         {kOk + Contas(1, 0, 0, 0) + "\ndiretorio R/l1/ é o mesmo que R/d1/: usado uma vez"},
         {{"o/a.txt", "AAA"}, {"d1/a.txt", "AAA"}},
         {},
         {}},
        {"two origins of one name are refused before anything is written",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", "AAA");
             t.Arquivo("p/a.txt", "PPP");
             t.Pasta("d1");
             t.Origem("o/a.txt");
             t.Origem("p/a.txt");
             t.Destino("d1");
         },
         {"origens com o mesmo nome: R/o/a.txt e R/p/a.txt iriam para o mesmo arquivo no destino", kNao},
         {{"o/a.txt", "AAA"}, {"p/a.txt", "PPP"}},
         {},
         {}},
        {"origins of a ticked one's name that are not ticked stay out of the run",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", "AAA");
             t.Arquivo("p/a.txt", "PPP");
             t.Arquivo("q/a.txt", "QQQ");
             t.Pasta("d1");
             t.Origem("p/a.txt", Qt::Unchecked);
             t.Origem("o/a.txt");
             t.Origem("q/a.txt", Qt::PartiallyChecked);
             t.Destino("d1");
         },
         {kOk + Contas(1, 0, 0, 0)},
         {{"o/a.txt", "AAA"}, {"p/a.txt", "PPP"}, {"q/a.txt", "QQQ"}, {"d1/a.txt", "AAA"}},
         {},
         {}},
        {"a missing ticked destination is listed and reported; the others are served",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", "AAA");
             t.Pasta("d1");
             t.Origem("o/a.txt");
             t.Destino("falta");
             t.Destino("d1");
         },
         {"diretorio [R/falta/] não existe", kPendente + Contas(1, 0, 0, 0) + "\ndiretorio [R/falta/] não existe"},
         {{"o/a.txt", "AAA"}, {"d1/a.txt", "AAA"}},
         {},
         {"R/falta/"}},
    };
    int n = 0;
    for (const Caso& c : casos) {
        r = j.dados.file("caso" + QString::number(n++));
        QDir().mkpath(r);
        QDir(casa + "/dados/Trash").removeRecursively();
        w().CheckListBox1->clear();
        w().CheckListBox2->clear();
        w().ListBox2->clear();
        j.dialogos.clear();
        c.prepara(*this);
        j.dialogos.answerYes();
        w().BtCopiar->click();
        sorvanela::DefineCamadaArquivos(nullptr);
        QStringList esperadas;
        for (QString m : c.mensagens) esperadas << m.replace("R/", r + "/");
        EXPECT_EQ(j.dialogos.messages(), esperadas) << c.porque;
        EXPECT_EQ(Le(r), c.arvore) << c.porque;
        EXPECT_EQ(Lixeira(), c.lixeira) << c.porque;
        QStringList faltas;
        for (QString f : c.listBox2) faltas << f.replace("R/", r + "/");
        EXPECT_EQ(Itens(w().ListBox2), faltas) << c.porque;
        EXPECT_TRUE(ProgressoEscondido()) << c.porque;
        EXPECT_EQ(j.dialogos.pendingAnswers(), 0) << c.porque;
    }
    // The identical target kept its time too.
    EXPECT_EQ(QFileInfo(j.dados.file("caso1/d1/a.txt")).lastModified(), antiga);
}

TEST_F(GatherRuns, TheConfirmationListsEveryDestinationAndCountsTheFilesToBeReplaced) {
    Arquivo("o/a.txt", "AAA");
    Arquivo("o/b.txt", "BBB");
    Arquivo("d1/a.txt", "old");
    Arquivo("d1/b.txt", "BBB");
    Pasta("d2");
    Origem("o/a.txt");
    Origem("o/b.txt");
    Destino("d1");
    Destino("d2", false);
    j.dialogos.answerNo();
    w().BtCopiar->click();
    EXPECT_EQ(j.dialogos.questions(),
              QStringList{"Pode copiar os arquivos para o(s) destino(s) abaixo:\n\n" + P("d1/") + "\n" + P("d2/") +
                          "\n\n1 arquivo(s) diferente(s) já existe(m) no destino: a cópia os substitui e as versões "
                          "anteriores vão para a lixeira\n?"});
    EXPECT_EQ(j.dialogos.messages(), QStringList{kNao});
    EXPECT_EQ(Le(r), (Arvore{{"o/a.txt", "AAA"}, {"o/b.txt", "BBB"}, {"d1/a.txt", "old"}, {"d1/b.txt", "BBB"}}));
}

TEST_F(GatherRuns, ARunRefusedOrEmptySaysWhyAndHidesItsProgress) {
    struct Caso {
        const char* porque;
        std::function<void(GatherRuns&)> prepara;
        QList<bool> respostas;
        QStringList mensagens;
        QStringList listBox3;
        QString falta;  // the question about missing origins
    } casos[] = {
        {"no origin", [](GatherRuns& t) { t.Destino("d1"); }, {}, {"nenhum arquivo na origem", kNao}, {}},
        {"no destination", [](GatherRuns& t) { t.Origem("o/a.txt"); }, {}, {"lista de diretorios de destinos está vazia", kNao}, {}},
        {"no destination ticked",
         [](GatherRuns& t) {
             t.Origem("o/a.txt");
             t.Destino("d1", false);
         },
         {},
         {"nenhum diretorio de destino marcado: marque ao menos um destino na lista", kNao},
         {}},
        {"No to the confirmation",
         [](GatherRuns& t) {
             t.Origem("o/a.txt");
             t.Destino("d1");
         },
         {false},
         {kNao},
         {}},
        {"a missing origin passed over",
         [](GatherRuns& t) {
             t.Origem("o/a.txt");
             t.Origem("o/b.txt", Qt::PartiallyChecked);  // grayed: not asked about
             t.Destino("d1");
         },
         {true, true},
         {kOk + Contas(0, 0, 0, 0)},
         {"R/o/a.txt"},
         "arquivo a.txt não encontrado. Passa para o próximo?"},
        {"missing origins passed over, asked about once",
         [](GatherRuns& t) {
             t.Origem("o/a.txt");
             t.Origem("o/b.txt", Qt::PartiallyChecked);  // grayed: not asked about
             t.Origem("o/c.txt");
             t.Origem("o/d.txt");
             t.Destino("d1");
         },
         {true, true},
         {kOk + Contas(0, 0, 0, 0)},
         {"R/o/a.txt", "R/o/c.txt", "R/o/d.txt"},
         "3 arquivos marcados não encontrados, o primeiro a.txt. Passa para os próximos?"},
        {"missing origins not passed over interrupt the run",
         [](GatherRuns& t) {
             t.Origem("o/a.txt");
             t.Origem("o/c.txt");
             t.Destino("d1");
         },
         {true, false},
         {"operação interrompida: 0 de 2 arquivos marcados copiados; os demais não foram copiados" + Contas(0, 0, 0, 0)},
         {},
         "2 arquivos marcados não encontrados, o primeiro a.txt. Passa para os próximos?"},
    };
    Pasta("d1");
    for (const Caso& c : casos) {
        w().CheckListBox1->clear();
        w().CheckListBox2->clear();
        w().ListBox3->addItem("de antes");
        j.dialogos.clear();
        c.prepara(*this);
        for (bool s : c.respostas) j.dialogos.answerQuestion(s);
        w().BtCopiar->click();
        QStringList faltas;
        for (QString f : c.listBox3) faltas << f.replace("R/", r + "/");
        EXPECT_EQ(j.dialogos.messages(), c.mensagens) << c.porque;
        EXPECT_EQ(Itens(w().ListBox3), faltas) << c.porque;
        EXPECT_EQ(j.dialogos.questions().mid(1), c.falta.isEmpty() ? QStringList() : QStringList{c.falta}) << c.porque;
        EXPECT_TRUE(ProgressoEscondido()) << c.porque;
        EXPECT_EQ(j.dialogos.pendingAnswers(), 0) << c.porque;
    }
    EXPECT_EQ(Le(r), Arvore{});
}

TEST_F(GatherRuns, TheProgressLabelNamesEachLineWithItsNumber) {
    Arquivo("o/c.txt", "C");
    Pasta("d1");
    Origem("o/x.txt", Qt::Unchecked);
    Origem("o/y.txt", Qt::Unchecked);
    Origem("o/c.txt");
    Destino("d1");
    j.dialogos.answerYes();
    w().BtCopiar->click();
    EXPECT_EQ(w().LbProgress->text(), "Copiando(3) c.txt");
    EXPECT_EQ(w().ProgressBar1->value(), 3);
    Arquivo("o/c.txt", "C2");
    j.dialogos.answerYes().answerYes();
    w().BtMover->click();
    EXPECT_EQ(w().LbProgress->text(), "Movendo (3) c.txt");
    EXPECT_EQ(Le(r), (Arvore{{"d1/c.txt", "C"}, {"o/c.txt", "C2"}})) << "a move never replaces";
}

TEST_F(GatherRuns, AMoveLeavesTheOriginUntilEveryDestinationHoldsIt) {
    struct Caso {
        const char* porque;
        std::function<void(GatherRuns&)> prepara;
        QStringList mensagens;
        Arvore arvore;
    } casos[] = {
        {"two destinations",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", "AAA");
             t.Pasta("d1");
             t.Pasta("d2");
             t.Origem("o/a.txt");
             t.Destino("d1");
             t.Destino("d2");
         },
         {kOk + ContasMover(1, 0)},
         {{"d1/a.txt", "AAA"}, {"d2/a.txt", "AAA"}}},
        {"the second destination holds another file",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", "AAA");
             t.Pasta("d1");
             t.Arquivo("d2/a.txt", "xyz");
             t.Origem("o/a.txt");
             t.Destino("d1");
             t.Destino("d2");
         },
         {"erro movendo arquivo R/o/a.txt para R/d2/a.txt: 17 (File exists)\no arquivo fica na origem; cópias feitas: R/d1/a.txt"},
         {{"o/a.txt", "AAA"}, {"d1/a.txt", "AAA"}, {"d2/a.txt", "xyz"}}},
        {"a failed move names the origins after it, not tried and left in place",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", "AAA");
             t.Arquivo("o/b.txt", "BBB");
             t.Arquivo("o/c.txt", "CCC");
             t.Arquivo("d1/a.txt", "xyz");
             t.Origem("o/a.txt");
             t.Origem("o/b.txt");
             t.Origem("o/c.txt");
             t.Destino("d1");
         },
         {"erro movendo arquivo R/o/a.txt para R/d1/a.txt: 17 (File exists)\narquivos não tentados: R/o/b.txt, "
          "R/o/c.txt"},
         {{"o/a.txt", "AAA"}, {"o/b.txt", "BBB"}, {"o/c.txt", "CCC"}, {"d1/a.txt", "xyz"}}},
        {"the origin's own folder",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", "AAA");
             t.Origem("o/a.txt");
             t.Destino("o");
         },
         {"erro movendo arquivo R/o/a.txt para R/o/a.txt: o destino é a pasta do próprio arquivo"},
         {{"o/a.txt", "AAA"}}},
        {"a missing destination",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", "AAA");
             t.Pasta("d1");
             t.Origem("o/a.txt");
             t.Destino("d1");
             t.Destino("falta");
         },
         {"diretorio [R/falta/] não existe",
          "erro movendo arquivo R/o/a.txt para R/falta/a.txt: 2 (No such file or directory)\no arquivo fica na origem; "
          "cópias feitas: R/d1/a.txt"},
         {{"o/a.txt", "AAA"}, {"d1/a.txt", "AAA"}}},
    };
    int n = 0;
    for (const Caso& c : casos) {
        r = j.dados.file("mover" + QString::number(n++));
        QDir().mkpath(r);
        w().CheckListBox1->clear();
        w().CheckListBox2->clear();
        j.dialogos.clear();
        c.prepara(*this);
        j.dialogos.answerYes().answerYes();
        w().BtMover->click();
        EXPECT_EQ(j.dialogos.questions().value(0), "Mover implica em remover o arquivo da sua origem. Quer realmente isso?");
        QStringList esperadas;
        for (QString m : c.mensagens) esperadas << m.replace("R/", r + "/");
        EXPECT_EQ(j.dialogos.messages(), esperadas) << c.porque;
        EXPECT_EQ(Le(r), c.arvore) << c.porque;
        EXPECT_TRUE(ProgressoEscondido()) << c.porque;
    }
    EXPECT_EQ(Lixeira(), Arvore{});
}

TEST_F(GatherRuns, SeparationCopiesEachHandledOriginOnceIntoItsEmptyFolder) {
    for (const char* nome : {"a.txt", "b.txt", "c.txt"}) Arquivo(QString("o/") + nome, nome);
    Pasta("d1");
    Pasta("sep");
    for (const char* nome : {"a.txt", "b.txt", "c.txt"}) Origem(QString("o/") + nome);
    Destino("d1");
    w().Edit1->setText(P("d1"));
    w().Edit2->setText(P("sep"));
    w().CheckBox1->setChecked(true);
    j.dialogos.answerYes();
    w().BtCopiar->click();
    EXPECT_EQ(j.dialogos.messages(), QStringList{kOk + Contas(3, 0, 0, 0)});
    Arvore esperada;
    for (const char* nome : {"a.txt", "b.txt", "c.txt"})
        for (const char* pasta : {"o/", "d1/", "sep/"}) esperada.insert(QString(pasta) + nome, nome);
    EXPECT_EQ(Le(r), esperada);

    // "desativar este diretorio" leaves the separation folder out of a run.
    j.dialogos.clear();
    QDir(P("sep")).removeRecursively();
    Pasta("sep");
    w().CheckBox2->setChecked(true);
    j.dialogos.answerYes();
    w().BtCopiar->click();
    EXPECT_EQ(j.dialogos.messages(), QStringList{kOk + Contas(0, 3, 0, 0)});
    EXPECT_EQ(Le(P("sep")), Arvore{});

    // A move copies each origin into the separation folder before the
    // origin goes; the destination already holds identical copies.
    j.dialogos.clear();
    w().CheckBox2->setChecked(false);
    j.dialogos.answerYes().answerYes();
    w().BtMover->click();
    EXPECT_EQ(j.dialogos.messages(), QStringList{kOk + ContasMover(0, 3)});
    esperada.clear();
    for (const char* nome : {"a.txt", "b.txt", "c.txt"})
        for (const char* pasta : {"d1/", "sep/"}) esperada.insert(QString(pasta) + nome, nome);
    EXPECT_EQ(Le(r), esperada);
}

// A move whose copy into the separation folder fails (a full disk there):
// the origin stays, the separation folder holds nothing of it, and the
// message names the copies already made.
TEST_F(GatherRuns, AMoveWhoseSeparationCopyFailsLeavesTheOrigin) {
    Arquivo("o/a.txt", QByteArray(1 << 20, 'a'));
    Pasta("d1");
    Pasta("sep");
    Origem("o/a.txt");
    Destino("d1");
    w().Edit1->setText(P("d1"));
    w().Edit2->setText(P("sep"));
    w().CheckBox1->setChecked(true);
    DiscoCheioEm cheio(P("sep"));
    sorvanela::DefineCamadaArquivos(&cheio);
    j.dialogos.answerYes().answerYes();
    w().BtMover->click();
    sorvanela::DefineCamadaArquivos(nullptr);
    EXPECT_EQ(j.dialogos.messages(),
              QStringList{"erro movendo arquivo " + P("o/a.txt") + " para " + P("sep/a.txt") +
                          ": 28 (No space left on device)\no arquivo fica na origem; cópias feitas: " + P("d1/a.txt")});
    EXPECT_EQ(Le(r), (Arvore{{"o/a.txt", QByteArray(1 << 20, 'a')}, {"d1/a.txt", QByteArray(1 << 20, 'a')}}));
    EXPECT_TRUE(ProgressoEscondido());
    EXPECT_EQ(Lixeira(), Arvore{});
}

TEST_F(GatherRuns, ASeparationFolderThatHoldsAFileOrIsTheWorkingFolderIsRefused) {
    Arquivo("o/a.txt", "AAA");
    Pasta("d1");
    Arquivo("cheia/x.txt", "x");
    Link("ld1", "d1");
    Origem("o/a.txt");
    Destino("d1");
    struct Caso {
        QString edit2;
        QString mensagem;
    } casos[] = {
        {P("cheia"), "diretorio de cópia (" + P("cheia") + ") tem que estar vazio"},
        {P("d1"), "diretorio (de separação e de cópia ) não podem ser iguais"},
        {P("ld1"), "diretorio (de separação e de cópia ) não podem ser iguais"},
        {P("falta"), "diretorio para separação de arquivos [" + P("falta") + "] não existe"},
    };
    w().Edit1->setText(P("d1"));
    w().CheckBox1->setChecked(true);
    for (const Caso& c : casos) {
        j.dialogos.clear();
        w().Edit2->setText(c.edit2);
        j.dialogos.answerYes();
        w().BtCopiar->click();
        EXPECT_EQ(j.dialogos.messages(), (QStringList{c.mensagem, kNao})) << c.edit2.toStdString();
    }
    EXPECT_EQ(Le(r), (Arvore{{"o/a.txt", "AAA"}, {"cheia/x.txt", "x"}}));

    // Ticking the option with the working folder, or a link to it, as the
    // separation folder is refused at once.
    for (const QString& edit2 : {P("d1"), P("ld1")}) {
        j.dialogos.clear();
        w().CheckBox1->setChecked(false);
        w().Edit2->setText(edit2);
        w().CheckBox1->click();
        EXPECT_EQ(j.dialogos.messages(), QStringList{"mesmo diretorio não pode"});
        EXPECT_FALSE(w().CheckBox1->isChecked());
    }
    j.dialogos.clear();
    w().Edit2->setText(P("cheia"));
    w().CheckBox1->click();
    EXPECT_TRUE(w().CheckBox1->isChecked());
    EXPECT_TRUE(j.dialogos.messages().isEmpty());
}

TEST_F(GatherRuns, TakeBackCopiesToFreeOriginPathsAndGoesOnPastAnOccupiedOne) {
    Arquivo("o/a.txt", "orig");
    Arquivo("w/a.txt", "work-a");
    Arquivo("w/b.txt", "work-b");
    Arquivo("o/x.txt", "X");
    Origem("o/a.txt");
    Origem("o/b.txt");
    Origem("o/c.txt");  // not in the working folder: passed over in silence
    w().Edit1->setText(P("w"));
    j.dialogos.answerYes().answerYes().answerYes();
    w().BtVoltar->click();
    EXPECT_EQ(j.dialogos.questions(), (QStringList{"volta arquivos copiados?", "volta " + P("w/a.txt") + "\npara " + P("o/a.txt") + "?",
                                                    "volta " + P("w/b.txt") + "\npara " + P("o/b.txt") + "?"}));
    EXPECT_EQ(j.dialogos.messages(),
              (QStringList{"erro VOLTANDO arquivo " + P("o/a.txt") + " para " + P("w/a.txt") + ": 17 (File exists)",
                           "operação parcialmente bem sucedida1 arquivos retornados para a origem"}));
    EXPECT_EQ(Le(r), (Arvore{{"o/a.txt", "orig"}, {"o/b.txt", "work-b"}, {"o/x.txt", "X"}, {"w/a.txt", "work-a"}, {"w/b.txt", "work-b"}}));

    // The working folder being the origin's own: nothing to take back.
    j.dialogos.clear();
    w().CheckListBox1->clear();
    Origem("o/x.txt");
    w().Edit1->setText(P("o"));
    j.dialogos.answerYes();
    w().BtVoltar->click();
    EXPECT_EQ(j.dialogos.messages(), QStringList{"operação bem sucedida: 0 arquivos retornados para a origem\nignorado " +
                                                 P("o/x.txt") + ": é o próprio arquivo de origem"});
    EXPECT_EQ(Le(P("o")), (Arvore{{"a.txt", "orig"}, {"b.txt", "work-b"}, {"x.txt", "X"}}));
}

// The user's order: copy a file out, change the copy, take it back; then
// move another out and take it back. A changed copy never replaces its
// origin (the refusal names it); a moved file comes back with its bytes.
TEST_F(GatherRuns, TakeBackAfterACopyAndAfterAMoveLeavesEveryFileInItsPlace) {
    Arquivo("o/a.txt", "AAA");
    Arquivo("o/b.txt", "BBB");
    Pasta("w");
    Origem("o/a.txt");
    Destino("w");
    j.dialogos.answerYes();
    w().BtCopiar->click();
    ASSERT_EQ(j.dialogos.messages(), QStringList{kOk + Contas(1, 0, 0, 0)});
    Arquivo("w/a.txt", "AAA changed");

    j.dialogos.clear();
    w().Edit1->setText(P("w"));
    j.dialogos.answerYes().answerYes();
    w().BtVoltar->click();
    EXPECT_EQ(j.dialogos.messages(),
              (QStringList{"erro VOLTANDO arquivo " + P("o/a.txt") + " para " + P("w/a.txt") + ": 17 (File exists)",
                           "operação MAL SUCEDIDA"}));
    EXPECT_EQ(Le(r), (Arvore{{"o/a.txt", "AAA"}, {"o/b.txt", "BBB"}, {"w/a.txt", "AAA changed"}}));

    j.dialogos.clear();
    w().CheckListBox1->clear();
    Origem("o/b.txt");
    j.dialogos.answerYes().answerYes();
    w().BtMover->click();
    ASSERT_EQ(Le(r), (Arvore{{"o/a.txt", "AAA"}, {"w/a.txt", "AAA changed"}, {"w/b.txt", "BBB"}}));

    j.dialogos.clear();
    j.dialogos.answerYes().answerYes();
    w().BtVoltar->click();
    EXPECT_EQ(j.dialogos.questions(),
              (QStringList{"volta arquivos copiados?", "volta " + P("w/b.txt") + "\npara " + P("o/b.txt") + "?"}));
    EXPECT_EQ(j.dialogos.messages(), QStringList{"operação bem sucedida: 1 arquivos retornados para a origem"});
    EXPECT_EQ(Le(r), (Arvore{{"o/a.txt", "AAA"}, {"o/b.txt", "BBB"}, {"w/a.txt", "AAA changed"}, {"w/b.txt", "BBB"}}));
    EXPECT_EQ(Lixeira(), Arvore{});
}

TEST_F(GatherRuns, TakeBackReportsByWhatItTook) {
    Arquivo("w/a.txt", "A");
    Arquivo("o/a.txt", "old");
    struct Caso {
        const char* porque;
        QList<Qt::CheckState> origens;  // the lines o/a.txt, o/b.txt
        QString mensagem;
    } casos[] = {
        {"no origin", {}, "operação MAL SUCEDIDA\nnenhum arquivo na origem"},
        {"none ticked", {Qt::Unchecked, Qt::PartiallyChecked},
         "operação bem sucedida: 0 arquivos retornados para a origem\nnenhum arquivo marcado na origem"},
        {"the only one refused", {Qt::Checked}, "operação MAL SUCEDIDA"},
        {"the only ticked one not in the working folder", {Qt::Unchecked, Qt::Checked},
         "operação bem sucedida: 0 arquivos retornados para a origem\nb.txt: não está na pasta de trabalho [" + P("w") + "]"},
    };
    w().Edit1->setText(P("w"));
    for (const Caso& c : casos) {
        j.dialogos.clear();
        w().CheckListBox1->clear();
        for (int i = 0; i < c.origens.size(); ++i) Origem(i == 0 ? "o/a.txt" : "o/b.txt", c.origens[i]);
        j.dialogos.answerYes();
        if (c.origens.value(0) == Qt::Checked) j.dialogos.answerYes();
        w().BtVoltar->click();
        ASSERT_FALSE(j.dialogos.messages().isEmpty()) << c.porque;
        EXPECT_EQ(j.dialogos.messages().last(), c.mensagem) << c.porque;
    }
    EXPECT_EQ(Le(r), (Arvore{{"w/a.txt", "A"}, {"o/a.txt", "old"}}));
}

TEST_F(GatherRuns, DeleteRemovesOnlyAnIdenticalCopyThatIsNotTheOrigin) {
    Arquivo("o/a.txt", "same");
    Arquivo("o/b.txt", "mine");
    Arquivo("w/a.txt", "same");
    Arquivo("w/b.txt", "user's own");
    Arquivo("w/c.txt", "origin here");
    Origem("o/a.txt");
    Origem("o/b.txt");
    Origem("w/c.txt");
    w().Edit1->setText(P("w"));
    j.dialogos.answerYes().answerYes();
    w().BtExcluirDestino->click();
    EXPECT_EQ(j.dialogos.questions(), (QStringList{"Pode excluir os arquivos citados acima no destino mencionado ao lado?",
                                                    "exclui " + P("w/a.txt") + "?"}));
    EXPECT_EQ(j.dialogos.messages(), QStringList{"ok. operação bem sucedida: 1 arquivos excluidos.\nmantido " + P("w/b.txt") +
                                                 ": não é igual a " + P("o/b.txt") + "\nmantido " + P("w/c.txt") +
                                                 ": é o próprio arquivo de origem"});
    EXPECT_EQ(Le(r), (Arvore{{"o/a.txt", "same"}, {"o/b.txt", "mine"}, {"w/b.txt", "user's own"}, {"w/c.txt", "origin here"}}));
    EXPECT_EQ(w().LbProgress->text(), "excluindo (3) c.txt");
    EXPECT_TRUE(ProgressoEscondido());

    j.dialogos.clear();
    j.dialogos.answerNo();
    w().BtExcluirDestino->click();
    EXPECT_EQ(j.dialogos.messages(), QStringList{kNao});
}

TEST_F(GatherRuns, TheArrowsMoveTheSelectedOriginWithItsMarkAndStopAtTheEnds) {
    Origem("a", Qt::Checked);
    Origem("b", Qt::Unchecked);
    Origem("c", Qt::PartiallyChecked);
    const auto nomes = [this] {
        QString s;
        for (const QString& t : Itens(w().CheckListBox1)) s += t.right(1);
        return s;
    };
    struct Passo {
        int linha;
        bool sobe;
        QString ordem, marcas;
        int linhaDepois;
    } passos[] = {
        {0, true, "abc", "v-?", 0},   // up on the first line
        {2, false, "abc", "v-?", 2},  // down on the last
        {0, false, "bac", "-v?", 1},
        {1, false, "bca", "-?v", 2},
        {2, true, "bac", "-v?", 1},
    };
    for (const Passo& p : passos) {
        w().CheckListBox1->setCurrentRow(p.linha);
        (p.sobe ? w().BitBtn1 : w().BitBtn2)->click();
        EXPECT_EQ(nomes(), p.ordem) << p.linha << p.sobe;
        EXPECT_EQ(Marcas(w().CheckListBox1), p.marcas) << p.linha << p.sobe;
        EXPECT_EQ(w().CheckListBox1->currentRow(), p.linhaDepois) << p.linha << p.sobe;
    }
    w().CheckListBox1->clearSelection();
    w().CheckListBox1->setCurrentRow(-1);
    w().BitBtn1->click();
    w().BitBtn2->click();
    EXPECT_EQ(nomes(), "bac");
}

// The stops of a long run: "Cancela" on the waiting window, or a close asked
// for from outside, pressed as the window's bar reaches a line.
enum class Parada { Cancela, Sigterm };

struct Interrupcao {
    Parada parada;
    // The bar's position at which it comes; with quando, once quando says so.
    int linha = 0;
    std::function<bool()> quando;
};

// Runs the button pressed with its answers, stopping it as interrupcao says;
// the messages shown, or logged by the close. oferecida: whether the waiting
// window was up with its "Cancela" when the stop came.
QStringList ExecutaInterrompido(GatherRuns& t, QPushButton* botao, const Interrupcao& interrupcao, bool& oferecida,
                                bool& principalFechada) {
    QStringList log;
    const ui::CloseLogSink anterior = ui::SetCloseLogSink([&log](const QString& l) { log << l; });
    oferecida = principalFechada = false;
    QTimer vigia;
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* aguarde = t.w().findChild<TFrAguarde*>();
        if (!aguarde || !aguarde->isVisible() || !aguarde->ButtonCancela->isVisible()) return;
        if (aguarde->ProgressBar1->value() < interrupcao.linha) return;
        if (interrupcao.quando && !interrupcao.quando()) return;
        vigia.stop();
        oferecida = true;
        if (interrupcao.parada == Parada::Cancela) aguarde->ButtonCancela->click();
        else EncerraPorSinal(SIGTERM, [&] { principalFechada = true; });
    });
    vigia.start();
    botao->click();
    vigia.stop();
    const bool fechando = ui::CloseRequested();
    ui::ClearCloseRequest();
    ui::SetCloseLogSink(anterior);
    if (interrupcao.parada == Parada::Cancela) return t.j.dialogos.messages();
    EXPECT_TRUE(fechando);
    EXPECT_TRUE(t.j.dialogos.messages().isEmpty()) << t.j.dialogos.messages().join("\n").toStdString();
    QStringList r;
    const QString prefixo = "fechando: mensagem não mostrada: ";
    for (const QString& l : std::as_const(log))
        if (l.startsWith(prefixo)) r << l.mid(prefixo.size());
    return r;
}

// A message as the stop tells it: the close log writes it on one line.
QString ComoDito(Parada parada, QString texto) {
    return parada == Parada::Sigterm ? texto.replace("\n", " / ") : texto;
}

// The system's layer counting the folders made durable: a move syncs its
// batch's folders, by their own sync or by their system's, once every file
// of the batch is synced, the batch then durable.
class ContaPastas : public sorvanela::CamadaArquivos {
public:
    bool Sincroniza(const QString& caminho, sorvanela::FalhaArquivo& falha) override {
        if (!CamadaArquivos::Sincroniza(caminho, falha)) return false;
        if (QFileInfo(caminho).isDir()) ++pastas;
        return true;
    }
    bool SincronizaSistema(const sorvanela::VigiaSistema& vigia, sorvanela::FalhaArquivo& falha) override {
        if (!CamadaArquivos::SincronizaSistema(vigia, falha)) return false;
        ++pastas;
        return true;
    }
    std::atomic<int> pastas{0};
};

// A stop's condition that holds the run until n folders are synced (the
// batches before them durable), so that what the stop finds is not left to
// the disk's pace.
std::function<bool()> AposPastas(const std::atomic<int>& pastas, int n) {
    return [&pastas, n] {
        for (int i = 0; pastas < n && i < 30000; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    };
}

QString Interrompida(bool mover, int feitos, int marcados) {
    return "operação interrompida: " + QString::number(feitos) + " de " + QString::number(marcados) +
           (mover ? " arquivos marcados movidos; os demais ficam na origem"
                  : " arquivos marcados copiados; os demais não foram copiados");
}

TEST_F(GatherRuns, ACopyOrMoveStoppedAtAnyLineSaysHowManyAndLeavesEveryFileWholeInOnePlace) {
    constexpr int kArquivos = 1500;
    const auto nome = [](int i) { return QString("f%1.txt").arg(i, 5, 10, QLatin1Char('0')); };
    const auto bytes = [](int i) { return "conteudo " + QByteArray::number(i * 7919); };
    int n = 0;
    for (const bool mover : {false, true}) {
        for (const Parada parada : {Parada::Cancela, Parada::Sigterm}) {
            // Past the first file, at half, before the last.
            for (const int linha : {1, kArquivos / 2, kArquivos - 1}) {
                const std::string porque = std::string(mover ? "move" : "copy") +
                                           (parada == Parada::Cancela ? ", Cancela" : ", SIGTERM") + " at line " +
                                           std::to_string(linha);
                r = j.dados.file("parada" + QString::number(n++));
                QDir().mkpath(r + "/d1");
                w().CheckListBox1->clear();
                w().CheckListBox2->clear();
                j.dialogos.clear();
                for (int i = 0; i < kArquivos; ++i) {
                    Arquivo("o/" + nome(i), bytes(i));
                    Origem("o/" + nome(i));
                }
                Destino("d1");
                j.dialogos.answerYes();
                if (mover) j.dialogos.answerYes();
                ContaPastas camada;
                sorvanela::DefineCamadaArquivos(&camada);
                bool oferecida = false, principalFechada = false;
                const QStringList mensagens =
                    ExecutaInterrompido(*this, mover ? w().BtMover : w().BtCopiar,
                                        {parada, linha, AposPastas(camada.pastas, linha / sorvanela::TFrInicial::kLoteMover)},
                                        oferecida, principalFechada);
                sorvanela::DefineCamadaArquivos(nullptr);
                EXPECT_TRUE(oferecida) << porque;
                EXPECT_EQ(principalFechada, parada == Parada::Sigterm) << porque;
                // A move's origins go a batch at a time, once its copies are
                // durable: the stop takes back the batch being filled.
                const int feitos = mover ? linha - linha % sorvanela::TFrInicial::kLoteMover : linha;
                ASSERT_EQ(mensagens, QStringList{ComoDito(parada, Interrompida(mover, feitos, kArquivos) +
                                                              (mover ? ContasMover(feitos, 0) : Contas(feitos, 0, 0, 0)))})
                    << porque;
                // The files said are at the destination, each whole; the
                // others at the origin, each whole, for a move only there.
                Arvore esperada;
                for (int i = 0; i < kArquivos; ++i) {
                    if (i < feitos) esperada.insert("d1/" + nome(i), bytes(i));
                    if (!mover || i >= feitos) esperada.insert("o/" + nome(i), bytes(i));
                }
                EXPECT_EQ(Le(r), esperada) << porque;
                EXPECT_FALSE(AguardeVisivel()) << porque;
                EXPECT_TRUE(ProgressoEscondido()) << porque;
                EXPECT_EQ(j.dialogos.pendingAnswers(), 0) << porque;
            }
        }
    }
}

// A run of many small files goes through the event loop (which paints the
// windows and hears the user) only when the waiting window's interval has
// gone by since it last did: with the clock standing, once; with the
// interval gone by between any two readings, at every file.
TEST_F(GatherRuns, ARunOfManyFilesHearsTheWaitingWindowOnlyOnceAnInterval) {
    constexpr int kArquivos = 300;
    struct Caso {
        const char* porque;
        qint64 passo;
        int minimo, maximo;  // the passes through the event loop
    } casos[] = {
        {"the clock standing", 0, 1, 5},
        {"the interval gone by at every reading", TFrAguarde::kIntervaloPintura, kArquivos, 100 * kArquivos},
    };
    int n = 0;
    for (const Caso& c : casos) {
        for (const bool mover : {false, true}) {
            const std::string porque = std::string(c.porque) + (mover ? ", move" : ", copy");
            r = j.dados.file("intervalo" + QString::number(n++));
            QDir().mkpath(r + "/d1");
            w().CheckListBox1->clear();
            w().CheckListBox2->clear();
            j.dialogos.clear();
            for (int i = 0; i < kArquivos; ++i) {
                Arquivo(QString("o/f%1.txt").arg(i), QByteArray::number(i));
                Origem(QString("o/f%1.txt").arg(i));
            }
            Destino("d1");
            TFrAguarde::Relogio = [agora = qint64(0), passo = c.passo]() mutable { return agora += passo; };
            int passagens = 0;
            QTimer conta;
            conta.setInterval(0);
            QObject::connect(&conta, &QTimer::timeout, [&passagens] { ++passagens; });
            conta.start();
            j.dialogos.answerYes();
            if (mover) j.dialogos.answerYes();
            (mover ? w().BtMover : w().BtCopiar)->click();
            conta.stop();
            EXPECT_GE(passagens, c.minimo) << porque;
            EXPECT_LE(passagens, c.maximo) << porque;
            EXPECT_EQ(j.dialogos.messages(),
                      QStringList{kOk + (mover ? ContasMover(kArquivos, 0) : Contas(kArquivos, 0, 0, 0))})
                << porque;
            EXPECT_EQ(Le(r + "/d1").size(), kArquivos) << porque;
        }
    }
}

// A move run again after a stopped one: the origins it moved (its batches
// made durable before the stop) are missing, asked about once for all of
// them, and the rest is moved.
TEST_F(GatherRuns, AMoveAfterAStoppedOneAsksOnceForTheOriginsItMoved) {
    constexpr int kMovidos = sorvanela::TFrInicial::kLoteMover;
    constexpr int kArquivos = kMovidos + 30, kParada = kMovidos + 10;
    const auto nome = [](int i) { return QString("f%1.txt").arg(i, 5, 10, QLatin1Char('0')); };
    QDir().mkpath(r + "/d1");
    for (int i = 0; i < kArquivos; ++i) {
        Arquivo("o/" + nome(i), nome(i).toUtf8());
        Origem("o/" + nome(i));
    }
    Destino("d1");
    j.dialogos.answerYes().answerYes();
    bool oferecida = false, principalFechada = false;
    ContaPastas camada;
    sorvanela::DefineCamadaArquivos(&camada);
    const QStringList parada = ExecutaInterrompido(*this, w().BtMover, {Parada::Cancela, kParada, AposPastas(camada.pastas, 1)},
                                                   oferecida, principalFechada);
    sorvanela::DefineCamadaArquivos(nullptr);
    ASSERT_EQ(parada, QStringList{Interrompida(true, kMovidos, kArquivos) + ContasMover(kMovidos, 0)});
    j.dialogos.clear();
    j.dialogos.answerYes().answerYes().answerYes();
    w().BtMover->click();
    EXPECT_EQ(j.dialogos.questions().mid(2),
              QStringList{QString::number(kMovidos) + " arquivos marcados não encontrados, o primeiro " + nome(0) +
                          ". Passa para os próximos?"});
    EXPECT_EQ(j.dialogos.messages(), QStringList{kOk + ContasMover(kArquivos - kMovidos, 0)});
    QStringList faltas;
    Arvore esperada;
    for (int i = 0; i < kArquivos; ++i) {
        if (i < kMovidos) faltas << P("o/" + nome(i));
        esperada.insert("d1/" + nome(i), nome(i).toUtf8());
    }
    EXPECT_EQ(Itens(w().ListBox3), faltas);
    EXPECT_EQ(Le(r), esperada);
    EXPECT_EQ(j.dialogos.pendingAnswers(), 0);
}

// The system's layer as a disk that keeps through a power cut only what was
// synced: a copy's bytes once the file was synced after it was written, its
// name once its folder was synced after the name was given, both once the
// file system of its folder was synced through a watch of that folder; the
// removal of an origin always. Each origin removed while one of its copies
// at the destinations would not survive the cut is noted as lost. It
// watches a folder's file system only when told so, on any system; it
// counts the blocks sent to the disk as a copy writes them and the syncs of
// files, folders and systems, fails a sync of one path, or of its system,
// with an I/O error and every removal of an origin with a refusal when told
// so. The run calls it from threads of its own.
class SoOSincronizado : public sorvanela::CamadaArquivos {
public:
    SoOSincronizado(QString origens, QStringList destinos)
        : origens_(std::move(origens)), destinos_(std::move(destinos)) {}
    bool RenomeiaSemSubstituir(const QString& de, const QString& para, sorvanela::FalhaArquivo& falha) override {
        const bool r = CamadaArquivos::RenomeiaSemSubstituir(de, para, falha);
        const std::lock_guard<std::mutex> trava(m_);
        if (r) estado_[para] = {estado_.value(de).bytes, false};
        return r;
    }
    bool Sincroniza(const QString& caminho, sorvanela::FalhaArquivo& falha) override {
        if (caminho == falhaSincronia) {
            falha = {EIO, QStringLiteral("Input/output error")};
            return false;
        }
        if (!CamadaArquivos::Sincroniza(caminho, falha)) return false;
        const std::lock_guard<std::mutex> trava(m_);
        ++sincronias;
        if (!QFileInfo(caminho).isDir()) {
            estado_[caminho].bytes = true;
            return true;
        }
        for (auto it = estado_.begin(); it != estado_.end(); ++it)
            if (QFileInfo(it.key()).absolutePath() == QFileInfo(caminho).absoluteFilePath()) it->nome = true;
        ++pastas;
        return true;
    }
    sorvanela::VigiaSistema VigiaPasta(const QString& pasta) override {
        if (!vigiaSistemas) return {};
        return sorvanela::VigiaSistema(::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY), pasta);
    }
    bool SincronizaSistema(const sorvanela::VigiaSistema& vigia, sorvanela::FalhaArquivo& falha) override {
        const QString pasta = QDir::cleanPath(vigia.pasta());
        if (pasta == falhaSincronia) {
            falha = {EIO, QStringLiteral("Input/output error")};
            return false;
        }
        if (!CamadaArquivos::SincronizaSistema(vigia, falha)) return false;
        const std::lock_guard<std::mutex> trava(m_);
        ++sistemas;
        ++pastas;
        for (auto it = estado_.begin(); it != estado_.end(); ++it)
            if (QFileInfo(it.key()).absolutePath() == pasta) *it = {true, true};
        return true;
    }
    bool Exclui(const QString& caminho, sorvanela::FalhaArquivo& falha) override {
        const bool origem = QFileInfo(caminho).absolutePath() == origens_;
        if (origem && falhaExclusao) {
            falha = {EACCES, QStringLiteral("Permission denied")};
            return false;
        }
        {
            const std::lock_guard<std::mutex> trava(m_);
            if (origem) {
                for (const QString& d : destinos_) {
                    const Estado e = estado_.value(d + "/" + QFileInfo(caminho).fileName());
                    if (!e.bytes || !e.nome) perdidas << QFileInfo(caminho).fileName();
                }
            }
            estado_.remove(caminho);
        }
        return CamadaArquivos::Exclui(caminho, falha);
    }
    QString falhaSincronia;
    bool falhaExclusao = false, vigiaSistemas = false;
    QStringList perdidas;
    int envios = 0, sincronias = 0, sistemas = 0;
    // The folders made durable: by their own sync or their system's.
    std::atomic<int> pastas{0};

protected:
    void EnviaAoDisco(int descritor, qint64 inicio, qint64 n) override {
        ++envios;
        CamadaArquivos::EnviaAoDisco(descritor, inicio, n);
    }

private:
    struct Estado {
        bool bytes = false, nome = false;
    };
    QString origens_;
    QStringList destinos_;
    std::mutex m_;
    QHash<QString, Estado> estado_;
};

TEST_F(GatherRuns, AMoveRemovesEachOriginOnlyOnceItsCopiesAndTheirFoldersAreSynced) {
    constexpr int kLote = sorvanela::TFrInicial::kLoteMover;
    constexpr int kArquivos = 2 * kLote + 17;
    // f00005.txt is at both destinations already: its origin goes with no
    // copy made, once those files are synced too.
    constexpr int kNasDuas = 5;
    // f00007.txt is of two blocks: a move sends each to the disk as it is
    // written; the small ones are left to the sync.
    constexpr int kGrande = 7;
    const auto nome = [](int i) { return QString("f%1.txt").arg(i, 5, 10, QLatin1Char('0')); };
    const auto bytes = [&nome](int i) {
        return i == kGrande ? QByteArray(3 << 19, 'g') + nome(i).toUtf8() : nome(i).toUtf8();
    };
    struct Caso {
        const char* porque;
        bool mover;
        int parada;  // the line a "Cancela" comes at; 0: none
        int feitos;
        bool sistemas = false;  // the destinations' file systems synced whole
    } casos[] = {
        {"a copy", false, 0, kArquivos},
        {"a copy, the systems watched", false, 0, kArquivos, true},
        {"a move", true, 0, kArquivos},
        {"a move stopped inside its second batch", true, kLote + kLote / 2, kLote},
        {"a move, the systems synced whole", true, 0, kArquivos, true},
        {"a move stopped inside its second batch, the systems synced whole", true, kLote + kLote / 2, kLote, true},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        r = j.dados.file("duravel" + QString::number(n++));
        w().CheckListBox1->clear();
        w().CheckListBox2->clear();
        j.dialogos.clear();
        for (const char* d : {"d1", "d2"}) {
            Pasta(d);
            Destino(d);
            Arquivo(QString(d) + "/" + nome(kNasDuas), bytes(kNasDuas));
        }
        for (int i = 0; i < kArquivos; ++i) {
            Arquivo("o/" + nome(i), bytes(i));
            Origem("o/" + nome(i));
        }
        SoOSincronizado camada(P("o"), {P("d1"), P("d2")});
        camada.vigiaSistemas = c.sistemas;
        sorvanela::DefineCamadaArquivos(&camada);
        j.dialogos.answerYes();
        if (c.mover) j.dialogos.answerYes();
        QStringList mensagens;
        if (c.parada > 0) {
            bool oferecida = false, principalFechada = false;
            // Once the first batch is durable: its two folders synced.
            mensagens = ExecutaInterrompido(*this, w().BtMover, {Parada::Cancela, c.parada, AposPastas(camada.pastas, 2)},
                                            oferecida, principalFechada);
        } else {
            (c.mover ? w().BtMover : w().BtCopiar)->click();
            mensagens = j.dialogos.messages();
        }
        sorvanela::DefineCamadaArquivos(nullptr);
        const QString contas = c.mover ? ContasMover(c.feitos - 1, 1) : Contas(2 * (kArquivos - 1), 2, 0, 0);
        EXPECT_EQ(mensagens, QStringList{(c.parada > 0 ? Interrompida(true, c.feitos, kArquivos) : kOk) + contas});
        EXPECT_EQ(camada.perdidas, QStringList{});
        // The copy stays as fast as it can be: nothing waits for the disk.
        EXPECT_EQ(camada.envios, c.mover ? 2 * 2 : 0);
        // Each copy by its own sync, or by one of its system a batch (the
        // two files found in place still by their own).
        const int lotes = (c.feitos + kLote - 1) / kLote;
        if (!c.mover) EXPECT_EQ(camada.sincronias, 0);
        else if (c.sistemas) EXPECT_EQ(camada.sincronias, 2);
        else EXPECT_GT(camada.sincronias, 2 * c.feitos);
        EXPECT_EQ(camada.sistemas, c.mover && c.sistemas ? 2 * lotes : 0);
        // The files moved at both destinations only; the others, the batch a
        // stop took back among them, at their origin only.
        Arvore esperada;
        for (int i = 0; i < kArquivos; ++i) {
            const bool movido = c.mover && i < c.feitos;
            if (!movido) esperada.insert("o/" + nome(i), bytes(i));
            if (movido || !c.mover || i == kNasDuas)
                for (const char* d : {"d1/", "d2/"}) esperada.insert(d + nome(i), bytes(i));
        }
        EXPECT_EQ(Le(r), esperada);
        EXPECT_FALSE(AguardeVisivel());
    }

    // A sync the disk refuses, and an origin the system does not let go:
    // the run stops saying so. The batch whose sync failed is taken back,
    // its files at their origins only; the origin that could not go stays
    // beside its copy.
    struct Falha {
        const char* porque;
        bool sincronia;
        QString mensagem;
        Arvore arvore;
        bool sistemas = false;
    } falhas[] = {
        {"a sync refused",
         true,
         "erro gravando no disco R/d2: 5 (Input/output error)\nos arquivos ficam na origem: R/o/a.txt, R/o/b.txt",
         {{"o/a.txt", "AAA"}, {"o/b.txt", "BBB"}}},
        {"the sync of a system refused",
         true,
         "erro gravando no disco R/d2: 5 (Input/output error)\nos arquivos ficam na origem: R/o/a.txt, R/o/b.txt",
         {{"o/a.txt", "AAA"}, {"o/b.txt", "BBB"}},
         true},
        {"a removal refused",
         false,
         "erro movendo arquivo R/o/a.txt: as cópias estão no(s) destino(s), mas a origem não pôde ser removida: 13 "
         "(Permission denied)",
         {{"o/a.txt", "AAA"}, {"o/b.txt", "BBB"}, {"d1/a.txt", "AAA"}, {"d1/b.txt", "BBB"}, {"d2/a.txt", "AAA"},
          {"d2/b.txt", "BBB"}}},
    };
    for (const Falha& f : falhas) {
        SCOPED_TRACE(f.porque);
        r = j.dados.file("duravel" + QString::number(n++));
        w().CheckListBox1->clear();
        w().CheckListBox2->clear();
        j.dialogos.clear();
        for (const char* d : {"d1", "d2"}) {
            Pasta(d);
            Destino(d);
        }
        Arquivo("o/a.txt", "AAA");
        Arquivo("o/b.txt", "BBB");
        Origem("o/a.txt");
        Origem("o/b.txt");
        SoOSincronizado camada(P("o"), {P("d1"), P("d2")});
        if (f.sincronia) camada.falhaSincronia = P("d2");
        camada.falhaExclusao = !f.sincronia;
        camada.vigiaSistemas = f.sistemas;
        sorvanela::DefineCamadaArquivos(&camada);
        j.dialogos.answerYes().answerYes();
        w().BtMover->click();
        sorvanela::DefineCamadaArquivos(nullptr);
        EXPECT_EQ(j.dialogos.messages(), QStringList{QString(f.mensagem).replace("R/", r + "/")});
        EXPECT_EQ(Le(r), f.arvore);
        EXPECT_EQ(camada.perdidas, QStringList{});
        EXPECT_FALSE(AguardeVisivel());
    }
}

// A disk slow to sync: each sync of a file, or of a whole system where
// told to watch the folders' systems (on any system), waits until the test
// lets the disk go (or a deadline, so that a run waiting for it still
// ends), a file's then taking a while; the syncs begun are counted, and
// whether a system's is under way.
class DiscoLento : public sorvanela::CamadaArquivos {
public:
    explicit DiscoLento(bool sistemas) : sistemas_(sistemas) {}
    bool Sincroniza(const QString& caminho, sorvanela::FalhaArquivo& falha) override {
        if (!QFileInfo(caminho).isDir()) {
            ++comecadas;
            Espera();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return CamadaArquivos::Sincroniza(caminho, falha);
    }
    sorvanela::VigiaSistema VigiaPasta(const QString& pasta) override {
        if (!sistemas_) return {};
        return sorvanela::VigiaSistema(::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY), pasta);
    }
    bool SincronizaSistema(const sorvanela::VigiaSistema& vigia, sorvanela::FalhaArquivo& falha) override {
        noSistema = true;
        Espera();
        const bool r = CamadaArquivos::SincronizaSistema(vigia, falha);
        noSistema = false;
        return r;
    }
    void Libera() {
        {
            const std::lock_guard<std::mutex> trava(m_);
            liberado_ = true;
        }
        cv_.notify_all();
    }
    std::atomic<int> comecadas{0};
    std::atomic<bool> noSistema{false};

private:
    void Espera() {
        std::unique_lock<std::mutex> trava(m_);
        cv_.wait_for(trava, std::chrono::seconds(20), [this] { return liberado_; });
    }
    const bool sistemas_;
    std::mutex m_;
    std::condition_variable cv_;
    bool liberado_ = false;
};

// A stop on a disk slow to sync waits for no batch's syncs: a "Cancela"
// while the batch handed on is synced, and one while the run itself waits
// for that batch's sync, the next one filled; each with the copies synced
// one by one and with their system synced whole. The syncs of files under
// way end and no other begins; a system's sync under way, which nothing
// cuts, is left to end by itself: the run ends before it. Both batches go
// back and every file stays at its origin.
TEST_F(GatherRuns, AStopOnADiskSlowToSyncWaitsForNoBatchsSyncs) {
    constexpr int kLote = sorvanela::TFrInicial::kLoteMover;
    constexpr int kArquivos = 2 * kLote + 5;
    const auto nome = [](int i) { return QString("f%1.txt").arg(i, 5, 10, QLatin1Char('0')); };
    struct Caso {
        const char* porque;
        bool sistemas;
        uint copias;  // the copies at the destination when "Cancela" comes
    } casos[] = {
        {"while the batch handed on is synced", false, kLote + 10},
        {"while the run waits for it, the next batch filled", false, 2 * kLote},
        {"while the system is synced for the batch handed on", true, kLote + 10},
        {"while the run waits for the system's sync, the next batch filled", true, 2 * kLote},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        r = j.dados.file("lento" + QString::number(n++));
        QDir().mkpath(r + "/d1");
        w().CheckListBox1->clear();
        w().CheckListBox2->clear();
        j.dialogos.clear();
        for (int i = 0; i < kArquivos; ++i) {
            Arquivo("o/" + nome(i), nome(i).toUtf8());
            Origem("o/" + nome(i));
        }
        Destino("d1");
        DiscoLento camada(c.sistemas);
        sorvanela::DefineCamadaArquivos(&camada);
        j.dialogos.answerYes().answerYes();
        const QString d1 = P("d1");
        const auto quando = [&] {
            if (!(c.sistemas ? camada.noSistema.load() : camada.comecadas > 0) ||
                QDir(d1, {}, QDir::NoSort, QDir::Files).count() < c.copias)
                return false;
            // The files' syncs go on at the disk's pace; the system's waits.
            if (!c.sistemas) camada.Libera();
            return true;
        };
        bool oferecida = false, principalFechada = false;
        const QStringList mensagens =
            ExecutaInterrompido(*this, w().BtMover, {Parada::Cancela, 0, quando}, oferecida, principalFechada);
        EXPECT_EQ(camada.noSistema.load(), c.sistemas) << "the run ended once the system's sync did";
        camada.Libera();
        for (int i = 0; camada.noSistema && i < 20000; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sorvanela::DefineCamadaArquivos(nullptr);
        EXPECT_TRUE(oferecida);
        EXPECT_EQ(mensagens, QStringList{Interrompida(true, 0, kArquivos) + ContasMover(0, 0)});
        EXPECT_LT(camada.comecadas, c.sistemas ? 1 : kLote);
        Arvore esperada;
        for (int i = 0; i < kArquivos; ++i) esperada.insert("o/" + nome(i), nome(i).toUtf8());
        EXPECT_EQ(Le(r), esperada);
        EXPECT_FALSE(AguardeVisivel());
    }
}

// The copies a killed run left hidden at a destination go at the next run;
// hidden files of other names stay.
TEST_F(GatherRuns, ARunRemovesTheHiddenCopiesAKilledRunLeftAtItsDestinations) {
    int n = 0;
    for (const bool mover : {false, true}) {
        SCOPED_TRACE(mover ? "move" : "copy");
        r = j.dados.file("deixadas" + QString::number(n++));
        w().CheckListBox1->clear();
        w().CheckListBox2->clear();
        j.dialogos.clear();
        Arquivo("o/a.txt", "AAA");
        Arquivo("o/b.txt", "BBB");
        Origem("o/a.txt");
        Origem("o/b.txt", Qt::Unchecked);
        Pasta("d1");
        Destino("d1");
        for (const char* deixada : {"d1/.a.txt.Ab12Cd", "d1/.b.txt.x9Y8z7"}) Arquivo(deixada, "cortada");
        const Arvore outras{{"d1/.a.txt.Ab12C", "fica"}, {"d1/.z.txt.Ab12Cd", "fica"}, {"d1/.a.txt.Ab-2Cd", "fica"},
                            {"d1/a.txt.Ab12Cd", "fica"}};
        for (auto it = outras.cbegin(); it != outras.cend(); ++it) Arquivo(it.key(), it.value());
        j.dialogos.answerYes();
        if (mover) j.dialogos.answerYes();
        (mover ? w().BtMover : w().BtCopiar)->click();
        EXPECT_EQ(j.dialogos.messages(), QStringList{kOk + (mover ? ContasMover(1, 0) : Contas(1, 0, 0, 0))});
        Arvore esperada = outras;
        esperada.insert("d1/a.txt", "AAA");
        esperada.insert("o/b.txt", "BBB");
        if (!mover) esperada.insert("o/a.txt", "AAA");
        EXPECT_EQ(Le(r), esperada);
    }
}

TEST_F(GatherRuns, AStopInsideTheCopyOfALargeFileLeavesNothingOfThatCopy) {
    const QByteArray grande(6 << 20, 'g');
    struct Caso {
        const char* porque;
        bool mover;
        QStringList destinos;
        QString cortada;   // the destination where the copy of b.bin is under way
        QString parada;    // what the stop says besides the counts, R/ for the tree
        QStringList fica;  // the files of the tree afterwards, b.bin's bytes for *.bin
        bool antiga = false;  // d1 holds another b.bin, which the copy was to replace
    } casos[] = {
        {"copy", false, {"d1"}, "d1", {}, {"o/a.txt", "o/b.bin", "o/c.txt", "d1/a.txt"}},
        {"copy over another file", false, {"d1"}, "d1", {}, {"o/a.txt", "o/b.bin", "o/c.txt", "d1/a.txt"}, true},
        // A move's a.txt, in the batch not yet durable, is taken back.
        {"move", true, {"d1"}, "d1", {}, {"o/a.txt", "o/b.bin", "o/c.txt"}},
        {"move, the copy at the first destination made",
         true,
         {"d1", "d2"},
         "d2",
         "\nR/o/b.bin: o arquivo fica na origem; cópias feitas: R/d1/b.bin",
         {"o/a.txt", "o/b.bin", "o/c.txt", "d1/b.bin"}},
    };
    int n = 0;
    for (const Caso& c : casos) {
        for (const Parada parada : {Parada::Cancela, Parada::Sigterm}) {
            const std::string porque = std::string(c.porque) + (parada == Parada::Cancela ? ", Cancela" : ", SIGTERM");
            r = j.dados.file("grande" + QString::number(n++));
            w().CheckListBox1->clear();
            w().CheckListBox2->clear();
            j.dialogos.clear();
            Arquivo("o/a.txt", "a");
            Arquivo("o/b.bin", grande);
            Arquivo("o/c.txt", "c");
            for (const char* o : {"o/a.txt", "o/b.bin", "o/c.txt"}) Origem(o);
            for (const QString& d : c.destinos) {
                Pasta(d);
                Destino(d);
            }
            if (c.antiga) Arquivo("d1/b.bin", "antiga");
            const QString cortada = P(c.cortada);
            const auto copiando = [cortada] {
                return !QDir(cortada).entryList({".b.bin.*"}, QDir::Files | QDir::Hidden).isEmpty();
            };
            j.dialogos.answerYes();
            if (c.mover) j.dialogos.answerYes();
            bool oferecida = false, principalFechada = false;
            const QStringList mensagens = ExecutaInterrompido(*this, c.mover ? w().BtMover : w().BtCopiar,
                                                              {parada, 0, copiando}, oferecida, principalFechada);
            EXPECT_TRUE(oferecida) << porque;
            const int copias = int(c.destinos.size());
            EXPECT_EQ(mensagens, QStringList{ComoDito(parada, Interrompida(c.mover, c.mover ? 0 : 1, 3) +
                                                                  QString(c.parada).replace("R/", r + "/") +
                                                                  (c.mover ? ContasMover(0, 0) : Contas(copias, 0, 0, 0)))})
                << porque;
            Arvore esperada;
            for (const QString& f : c.fica) esperada.insert(f, f.endsWith(".bin") ? grande : f.endsWith("a.txt") ? "a" : "c");
            // The file the copy was to replace stays, out of the trash.
            if (c.antiga) esperada.insert("d1/b.bin", "antiga");
            EXPECT_EQ(Le(r), esperada) << porque;
            EXPECT_EQ(Lixeira(), Arvore{}) << porque;
            EXPECT_FALSE(AguardeVisivel()) << porque;
        }
    }
}

const QString kComparacaoInterrompida =
    "operação interrompida na comparação com os arquivos do(s) destino(s): nenhum arquivo foi copiado";

// The system's layer, counting the comparisons and noting whether one of
// the large file is under way and how the last one ended.
class ContaComparacoes : public sorvanela::CamadaArquivos {
public:
    bool Iguais(const QString& a, const QString& b, sorvanela::FalhaArquivo& falha) const override {
        ++feitas;
        const bool grande = a.endsWith(".bin");
        dentro = grande;
        const bool r = CamadaArquivos::Iguais(a, b, falha);
        dentro = false;
        if (grande) falhaGrande = falha.numero;
        return r;
    }
    mutable int feitas = 0;
    mutable bool dentro = false;
    mutable int falhaGrande = -1;
};

TEST_F(GatherRuns, AStopWhileTheCopyComparesWithTheDestinationsFilesAsksNothingAndWritesNothing) {
    constexpr int kArquivos = 1500;
    const auto nome = [](int i) { return QString("f%1.txt").arg(i, 5, 10, QLatin1Char('0')); };
    int n = 0;
    for (const Parada parada : {Parada::Cancela, Parada::Sigterm}) {
        for (const int linha : {1, kArquivos / 2, kArquivos - 1}) {
            const std::string porque = std::string(parada == Parada::Cancela ? "Cancela" : "SIGTERM") + " at pair " +
                                       std::to_string(linha);
            r = j.dados.file("compara" + QString::number(n++));
            w().CheckListBox1->clear();
            w().CheckListBox2->clear();
            j.dialogos.clear();
            // Every origin has a file of its name and size at the
            // destination, with other bytes: each pair is read to its end.
            for (int i = 0; i < kArquivos; ++i) {
                Arquivo("o/" + nome(i), "novo " + QByteArray::number(i + 10000));
                Arquivo("d1/" + nome(i), "velh " + QByteArray::number(i + 10000));
                Origem("o/" + nome(i));
            }
            Destino("d1");
            const Arvore arvore = Le(r);
            ContaComparacoes camada;
            sorvanela::DefineCamadaArquivos(&camada);
            j.dialogos.answerYes();
            bool oferecida = false, principalFechada = false;
            const QStringList mensagens =
                ExecutaInterrompido(*this, w().BtCopiar, {parada, linha, {}}, oferecida, principalFechada);
            sorvanela::DefineCamadaArquivos(nullptr);
            EXPECT_TRUE(oferecida) << porque;
            // The pairs before the stop were compared, none after it.
            EXPECT_EQ(camada.feitas, linha) << porque;
            EXPECT_EQ(mensagens, QStringList{kComparacaoInterrompida}) << porque;
            EXPECT_TRUE(j.dialogos.questions().isEmpty()) << porque;
            EXPECT_EQ(Le(r), arvore) << porque;
            EXPECT_EQ(Lixeira(), Arvore{}) << porque;
            EXPECT_FALSE(AguardeVisivel()) << porque;
            EXPECT_TRUE(ProgressoEscondido()) << porque;
        }
    }
}

TEST_F(GatherRuns, AStopInsideTheComparisonOfALargeFileEndsItThere) {
    QByteArray grande(6 << 20, 'g');
    QByteArray outro = grande;
    outro.back() = 'h';
    int n = 0;
    for (const Parada parada : {Parada::Cancela, Parada::Sigterm}) {
        const std::string porque = parada == Parada::Cancela ? "Cancela" : "SIGTERM";
        r = j.dados.file("comparagrande" + QString::number(n++));
        w().CheckListBox1->clear();
        w().CheckListBox2->clear();
        j.dialogos.clear();
        ContaComparacoes camada;
        sorvanela::DefineCamadaArquivos(&camada);
        Arquivo("o/a.txt", "a");
        Arquivo("o/b.bin", grande);
        Arquivo("d1/b.bin", outro);
        Origem("o/a.txt");
        Origem("o/b.bin");
        Destino("d1");
        const Arvore arvore = Le(r);
        j.dialogos.answerYes();
        bool oferecida = false, principalFechada = false;
        const QStringList mensagens = ExecutaInterrompido(
            *this, w().BtCopiar, {parada, 0, [&camada] { return camada.dentro; }}, oferecida, principalFechada);
        sorvanela::DefineCamadaArquivos(nullptr);
        EXPECT_TRUE(oferecida) << porque;
        EXPECT_EQ(camada.falhaGrande, ECANCELED) << porque;
        EXPECT_EQ(mensagens, QStringList{kComparacaoInterrompida}) << porque;
        EXPECT_TRUE(j.dialogos.questions().isEmpty()) << porque;
        EXPECT_EQ(Le(r), arvore) << porque;
        EXPECT_FALSE(AguardeVisivel()) << porque;
    }
}

// The scripted dialogs, each message noted with whether the waiting window
// was up behind it.
class DialogosComAguarde : public ui::ScriptedDialogs {
public:
    explicit DialogosComAguarde(QWidget* janela) : janela_(janela) {}
    void Message(const QString& text, const QString& title, Icon icon) override {
        auto* aguarde = janela_->findChild<TFrAguarde*>();
        (aguarde && aguarde->isVisible() ? sobreAguarde : semAguarde) << text;
        ScriptedDialogs::Message(text, title, icon);
    }
    QStringList sobreAguarde, semAguarde;

private:
    QWidget* janela_;
};

TEST_F(GatherRuns, TheRunsMessageComesWithTheWaitingWindowDown) {
    struct Caso {
        const char* porque;
        std::function<void(GatherRuns&)> prepara;
        QString mensagem;
    } casos[] = {
        {"done",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", "A");
             t.Pasta("d1");
         },
         kOk + Contas(1, 0, 0, 0)},
        {"a copy that fails",
         [](GatherRuns& t) {
             t.Arquivo("o/a.txt", "A");
             t.Pasta("d1/a.txt");
         },
         "erro copiando arquivo R/o/a.txt para R/d1/a.txt: 21 (Is a directory)"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        r = j.dados.file("aviso" + QString::number(n++));
        w().CheckListBox1->clear();
        w().CheckListBox2->clear();
        c.prepara(*this);
        Origem("o/a.txt");
        Destino("d1");
        DialogosComAguarde dialogos(&w());
        ui::DialogsScope escopo(dialogos);
        dialogos.answerYes();
        w().BtCopiar->click();
        EXPECT_EQ(dialogos.semAguarde, QStringList{QString(c.mensagem).replace("R/", r + "/")}) << c.porque;
        EXPECT_TRUE(dialogos.sobreAguarde.isEmpty()) << c.porque << ": " << dialogos.sobreAguarde.join(" | ").toStdString();
    }
}

}  // namespace
