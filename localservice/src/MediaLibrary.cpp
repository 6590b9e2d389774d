/*
 * Produces pictures and clips by running ffmpeg and maps requested names to the finished files.
 * The constructor reads the manifest into two maps, which generation and lookup both work from.
 * ensureGenerated has to run before files can be expected: it takes the folder lock, compares the
 * stored stamp with the wanted one, builds jobs for what is missing and hands them to runAll,
 * which renames the results into place. imageFile and videoFile only look up; they refuse names
 * the maps don't hold and paths that resolve outside the folder.
 */
#include "MediaLibrary.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// The whole name has to match, so it holds no dot, slash or quote and stays a single path
// component when a file name is built from it.
const std::regex kNamePattern("[A-Za-z0-9_-]{1,64}");

// The process id keeps two processes that write into one folder from sharing a temporary name:
// process 4711 gets ".part4711".
std::string tempSuffix()
{
    return ".part" + std::to_string(::getpid());
}

// Bump when the ffmpeg arguments change what a file looks like.
constexpr const char *kGeneratorVersion = "media-1";

// Holds an exclusive lock on a file for its lifetime.
class FileLock {
public:
    // Blocks until any other holder lets go. O_CLOEXEC matters: a flock lock lives as long as some
    // descriptor of the same open file exists, so an ffmpeg child that inherited it could keep the
    // lock after this object is gone.
    explicit FileLock(const std::filesystem::path &file)
        : m_fd(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
    }
    ~FileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);  // closing releases the lock
    }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

private:
    int m_fd;
};

// A file that cannot be opened reads as an empty string. generateUnlocked relies on this in a new
// folder: stamp() is never empty, so a missing stamp file means not current.
std::string readFile(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

// An entry without a name throws from at(); other fields have defaults. A name that fails the
// pattern is left out of the maps, and of two entries with the same name the later one wins.
MediaLibrary::MediaLibrary(std::filesystem::path mediaDir, const nlohmann::ordered_json &manifest)
    : m_root(std::move(mediaDir))
{
    nlohmann::ordered_json entries = {{"images", manifest.value("images", nlohmann::ordered_json::array())},
                                      {"clips", manifest.value("clips", nlohmann::ordered_json::array())}};
    // Only these two lists go into the stamp, so edits elsewhere in the manifest don't cause a new
    // generation. The ordered type keeps insertion order, so even reordered entries change the
    // text.
    m_manifestText = entries.dump();
    for (const auto &item : manifest.value("images", nlohmann::ordered_json::array())) {
        Image img;
        img.name = item.at("name").get<std::string>();
        img.text = item.value("text", "");
        img.color0 = item.value("c0", "0x3aa0ff");
        img.color1 = item.value("c1", "0x9be15d");
        img.width = item.value("w", 480);
        img.height = item.value("h", 270);
        if (std::regex_match(img.name, kNamePattern))
            m_images[img.name] = img;
    }
    for (const auto &item : manifest.value("clips", nlohmann::ordered_json::array())) {
        Clip c;
        c.name = item.at("name").get<std::string>();
        c.source = item.value("source", "testsrc2");
        c.seconds = item.value("seconds", 6);
        c.tone = item.value("tone", 440);
        if (std::regex_match(c.name, kNamePattern))
            m_clips[c.name] = c;
    }
}

const std::vector<MediaLibrary::Clarity> &MediaLibrary::clarities()
{
    static const std::vector<Clarity> list = {
        {"FD", 256, 144, 150}, {"LD", 426, 240, 300}, {"SD", 640, 360, 600}, {"HD", 854, 480, 900}};
    return list;
}

// The pointer leads into m_clips, which isn't changed after construction, so it holds as long as
// the library does. Unknown names give null.
const MediaLibrary::Clip *MediaLibrary::clip(const std::string &name) const
{
    auto it = m_clips.find(name);
    return it == m_clips.end() ? nullptr : &it->second;
}

std::filesystem::path MediaLibrary::imageTarget(const std::string &name) const
{
    return m_root / "img" / (name + ".png");
}

std::filesystem::path MediaLibrary::videoTarget(const std::string &clip,
                                                const std::string &definition) const
{
    return m_root / "video" / (clip + "_" + definition + ".mp4");
}

std::optional<std::filesystem::path> MediaLibrary::inside(const std::filesystem::path &file) const
{
    std::error_code ec;
    auto root = std::filesystem::weakly_canonical(m_root, ec);
    auto real = std::filesystem::weakly_canonical(file, ec);
    if (ec)
        return std::nullopt;
    auto rel = real.lexically_relative(root);
    if (rel.empty() || rel.begin()->string() == "..")
        return std::nullopt;
    if (!std::filesystem::is_regular_file(real, ec))
        return std::nullopt;
    return real;
}

std::optional<std::filesystem::path> MediaLibrary::imageFile(const std::string &name) const
{
    if (!std::regex_match(name, kNamePattern) || !hasImage(name))
        return std::nullopt;
    return inside(imageTarget(name));
}

std::optional<std::filesystem::path> MediaLibrary::videoFile(const std::string &clipAndDefinition) const
{
    // Splits at the last underscore because clip names may contain some themselves: my_clip_HD
    // gives my_clip and HD.
    auto sep = clipAndDefinition.rfind('_');
    if (sep == std::string::npos || !std::regex_match(clipAndDefinition, kNamePattern))
        return std::nullopt;
    std::string clipName = clipAndDefinition.substr(0, sep);
    std::string definition = clipAndDefinition.substr(sep + 1);
    if (!hasClip(clipName))
        return std::nullopt;
    for (const auto &c : clarities())
        if (c.definition == definition)
            return inside(videoTarget(clipName, definition));
    return std::nullopt;
}

// Yields the version, the manifest text and one line per clarity, such as "FD 256x144 150". Any
// difference from the stored text makes generateUnlocked redo every file.
std::string MediaLibrary::stamp() const
{
    std::string text = std::string(kGeneratorVersion) + "\n" + m_manifestText + "\n";
    for (const auto &c : clarities())
        text += c.definition + " " + std::to_string(c.width) + "x" + std::to_string(c.height) + " "
                + std::to_string(c.bitrateKbps) + "\n";
    return text;
}

bool MediaLibrary::ensureGenerated(std::string &error)
{
    std::error_code ec;
    for (const char *folder : {"img", "video", "text"})
        std::filesystem::create_directories(m_root / folder, ec);
    if (ec) {
        error = "cannot create " + m_root.string() + ": " + ec.message();
        return false;
    }
    // Another service sharing the folder finishes first; this one then finds
    // the files made.
    FileLock lock(m_root / ".lock");
    return generateUnlocked(error);
}

// The caller must hold the folder lock. The stamp is written last, after runAll has placed the
// files, so a run that fails earlier leaves the old stamp, and a changed manifest is tried again
// in full next time.
bool MediaLibrary::generateUnlocked(std::string &error)
{
    const std::filesystem::path stampFile = m_root / "stamp";
    const std::string wanted = stamp();
    // Files made from another manifest are made again; the new ones replace
    // them by rename, so a file another service is sending stays whole.
    const bool current = readFile(stampFile) == wanted;
    auto missing = [current](const std::filesystem::path &file) {
        return !current || !std::filesystem::exists(file);
    };
    std::vector<Job> jobs;
    std::vector<const Image *> images;
    for (const auto &[name, img] : m_images)
        if (missing(imageTarget(name)))
            images.push_back(&img);
    if (!images.empty())
        jobs.push_back(imagesJob(images));
    for (const auto &[name, clip] : m_clips) {
        // One ffmpeg run writes all clarities of a clip, so a single missing size remakes the
        // whole set.
        bool complete = true;
        for (const auto &c : clarities())
            complete = complete && !missing(videoTarget(name, c.definition));
        if (!complete)
            jobs.push_back(clipJob(clip));
    }
    if (!jobs.empty() && !runAll(jobs, error))
        return false;
    if (!current) {
        const std::filesystem::path tmp = stampFile.string() + tempSuffix();
        std::ofstream(tmp, std::ios::binary) << wanted;
        std::error_code ec;
        std::filesystem::rename(tmp, stampFile, ec);
        if (ec) {
            error = "cannot write " + stampFile.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

MediaLibrary::Job MediaLibrary::imagesJob(const std::vector<const Image *> &missing) const
{
    // One ffmpeg run makes every missing picture: a diagonal gradient with
    // the caption drawn in a CJK face.
    std::vector<std::string> argv = {"ffmpeg", "-nostdin", "-y", "-loglevel", "error"};
    std::string graph;
    Job job;
    for (size_t i = 0; i < missing.size(); ++i) {
        const Image &img = *missing[i];
        std::string w = std::to_string(img.width), h = std::to_string(img.height);
        // The caption goes through a file, so its quotes, colons or commas never reach the parser
        // of the filter graph.
        std::filesystem::path textFile = m_root / "text" / (img.name + tempSuffix() + ".txt");
        std::ofstream(textFile, std::ios::binary) << img.text;
        job.scratch.push_back(textFile);
        if (!graph.empty())
            graph += ';';
        graph += "gradients=s=" + w + "x" + h + ":c0=" + img.color0 + ":c1=" + img.color1
                 + ":x0=0:y0=0:x1=" + w + ":y1=" + h + ":nb_colors=2:duration=1";
        if (!img.text.empty()) {
            // Counts three bytes as one character, as CJK text has in UTF-8, and adds two. At
            // 480x270, 12 bytes give 480/6 = 80, cut to 270/4 = 67; 60 bytes give 480/22 = 21. The
            // size never drops below 14.
            int size = std::max(14, std::min(img.width / std::max<int>(4, img.text.size() / 3 + 2),
                                             img.height / 4));
            graph += ",drawtext=font='Noto Sans CJK SC':textfile='" + textFile.string()
                     + "':fontcolor=white:fontsize=" + std::to_string(size)
                     + ":x=(w-text_w)/2:y=(h-text_h)/2:borderw=2:bordercolor=black@0.35";
        }
        graph += "[o" + std::to_string(i) + "]";
    }
    argv.push_back("-filter_complex");
    argv.push_back(graph);
    for (size_t i = 0; i < missing.size(); ++i) {
        std::string target = imageTarget(missing[i]->name).string();
        std::string tmp = target + tempSuffix();
        job.outputs.emplace_back(tmp, target);
        argv.push_back("-map");
        argv.push_back("[o" + std::to_string(i) + "]");
        // The temporary name ends in .part and a number, so ffmpeg can't infer the format from it
        // and image2 is named outright; -update 1 lets it write one plain file instead of a
        // numbered series.
        for (const char *a : {"-frames:v", "1", "-update", "1", "-f", "image2", "-c:v", "png",
                              "-compression_level", "1"})
            argv.push_back(a);
        argv.push_back(tmp);
    }
    job.argv = std::move(argv);
    return job;
}

// Renders the picture and the tone once, then scales and encodes them into every clarity. Any
// source other than smptebars becomes testsrc2.
MediaLibrary::Job MediaLibrary::clipJob(const Clip &clip) const
{
    const auto &list = clarities();
    std::string secs = std::to_string(clip.seconds);
    std::string source = clip.source == "smptebars" ? "smptehdbars" : "testsrc2";
    std::vector<std::string> argv = {"ffmpeg", "-nostdin", "-y", "-loglevel", "error",
                                     "-f", "lavfi", "-i",
                                     source + "=s=854x480:r=25:d=" + secs,
                                     "-f", "lavfi", "-i",
                                     "sine=frequency=" + std::to_string(clip.tone)
                                         + ":sample_rate=44100:d=" + secs};
    // A stream label can be used only once in a filter graph, so split and asplit make one copy
    // per clarity: [0:v]split=4[v0][v1][v2][v3].
    std::string graph = "[0:v]split=" + std::to_string(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        graph += "[v" + std::to_string(i) + "]";
    graph += ";[1:a]asplit=" + std::to_string(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        graph += "[a" + std::to_string(i) + "]";
    for (size_t i = 0; i < list.size(); ++i) {
        const auto &c = list[i];
        graph += ";[v" + std::to_string(i) + "]scale=" + std::to_string(c.width) + ":"
                 + std::to_string(c.height) + ",drawtext=text='" + c.definition
                 + "':fontcolor=white:fontsize=h/10:x=10:y=10:box=1:boxcolor=black@0.4[s"
                 + std::to_string(i) + "]";
    }
    argv.push_back("-filter_complex");
    argv.push_back(graph);
    Job job;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto &c = list[i];
        std::string target = videoTarget(clip.name, c.definition).string();
        std::string tmp = target + tempSuffix();
        job.outputs.emplace_back(tmp, target);
        // Options apply to the output name that follows them, so tmp must stay last in this list.
        for (const std::string &a :
             {std::string("-map"), "[s" + std::to_string(i) + "]", std::string("-map"),
              "[a" + std::to_string(i) + "]", std::string("-c:v"), std::string("libx264"),
              std::string("-preset"), std::string("ultrafast"), std::string("-pix_fmt"),
              std::string("yuv420p"), std::string("-b:v"), std::to_string(c.bitrateKbps) + "k",
              std::string("-c:a"), std::string("aac"), std::string("-b:a"), std::string("48k"),
              std::string("-movflags"), std::string("+faststart"), std::string("-f"),
              std::string("mp4"), tmp})
            argv.push_back(a);
    }
    job.argv = std::move(argv);
    return job;
}

// error must come in empty, as a leftover text would count as a failure. Files move into place
// only if every job succeeded; otherwise the temporary outputs of all jobs are removed and older
// files stay as they were.
bool MediaLibrary::runAll(const std::vector<Job> &jobs, std::string &error)
{
    std::vector<pid_t> pids;
    for (const Job &job : jobs) {
        std::vector<char *> argv;
        for (const auto &a : job.argv)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            error = "cannot start ffmpeg";
            pid = -1;
        }
        pids.push_back(pid);
    }
    bool ok = error.empty();
    // Each started process is waited for even after a failure, so no ffmpeg still reads the
    // scratch files deleted below. Entries of -1 were never started.
    for (pid_t pid : pids) {
        int status = 0;
        if (pid > 0 && (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
            error = "ffmpeg failed";
            ok = false;
        }
    }
    for (const Job &job : jobs)
        for (const auto &file : job.scratch) {
            std::error_code ec;
            std::filesystem::remove(file, ec);
        }
    if (!ok) {
        for (const Job &job : jobs)
            for (const auto &output : job.outputs) {
                std::error_code ec;
                std::filesystem::remove(output.first, ec);
            }
        return false;
    }
    for (const Job &job : jobs)
        for (const auto &[tmp, target] : job.outputs) {
            std::error_code ec;
            std::filesystem::rename(tmp, target, ec);
            if (ec) {
                error = "cannot place " + target + ": " + ec.message();
                return false;
            }
        }
    return true;
}
